#pragma once
// "Sammendrag merkedata": the common window of the text reports. The opener hands it the heading
// and the ready-made lines (Fyll; fixed-pitch font) and shows it modally; the user can change
// the font size, save the lines as a TAB-separated text file and print them. Opened by the log
// viewer it is also a day-by-day view of the activity log.
#include "common/ui/Vindu.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Rapport : public Skjema {
    Q_OBJECT
public:
    frm_Rapport();

    QLabel *Label1;         // the heading
    QListWidget *List1;     // the report lines
    QPushButton *Command4;  // "Mindre skrift"
    QPushButton *Command6;  // "Større skrift"
    QPushButton *Command7;  // "-": the day before (log view)
    QLineEdit *Text1;       // the date of the log view
    QPushButton *Command5;  // "+": the day after (log view)
    QPushButton *Command3;  // "&Skriv til fil"
    QPushButton *Command2;  // "S&kriv til printer"
    QPushButton *Command1;  // "&Avslutt"

    // The heading and the lines of the report, in place of what the window held.
    void Fyll(const QString &overskrift, const QStringList &linjer);
    // The point size of the list font (callers choose 8, 10 or 12).
    double ListFontSize() const;
    void setListFontSize(double punkter);
    // Selects the last line and shows it.
    void VelgSisteLinje();
    // The list as text lines, in list order.
    QStringList Linjer() const;
    // Turns the window into the log view of one day: the date box and its day buttons shown.
    void VisSomLoggvisning(const QDate &dato);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Text1_KeyPress(int keyAscii);
    void Text1_LostFocus();
    // Escape closes the window as "&Avslutt" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Lists the log lines of the date in the date box (the log view's one job).
    void visLoggForDato();
};

// Lists today's lines of loggfil.txt in the report window, the last one selected, and shows it
// modally. Without the log: "Ingen loggfil funnet!".
void VisDagensLoggfil();
// The same list as a day-by-day view: the date box with its "+" and "-" buttons steps through
// the days of the log.
void VisLoggfil();

}  // namespace tj

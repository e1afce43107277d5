#pragma once
// "Feilmeldinger": the problems a validator found, one line each, shown together.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace tj {

class frm_Feilmeldinger : public QDialog {
    Q_OBJECT
public:
    frm_Feilmeldinger();

    // The lines live outside the widget, so a validator can fill them without making the window.
    static QStringList &Linjer();
    static void Tom() { Linjer().clear(); }
    static void LeggTil(const QString &linje) { Linjer() << linje; }
    // Shows the window modally when it holds a line; returns whether it was shown.
    static bool VisHvisFeil();

    QListWidget *List1;
    QPushButton *Command1;  // "&Skriv ut"
    QPushButton *Command2;  // "&Lukk"

public slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

}  // namespace tj

#pragma once
// The base of every window. It names the controls, runs the load work and every handler inside
// one guard (an exception that leaves a handler shows the standard error message with the step
// the handler reached, and the program goes on), translates the window once at load and
// unloads it on close. Construction only builds the controls; the opener calls Vis() (modal) or
// Last() and show().
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/ui/OversettSkjema.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tj {

template <class QtBase> class Vindu : public QtBase {
public:
    explicit Vindu(QWidget *parent = nullptr) : QtBase(parent) {}

    // Loads the window once: Form_Load in the guard, then the translation. False when the load
    // failed (its message has been shown); the window is then not to be shown.
    bool Last()
    {
        if (m_lastet)
            return m_lastOk;
        m_lastet = true;
        m_lastOk = Vakt([this] { Form_Load(); });
        if (m_lastOk) {
            OversettVindu();
            TittelEllerNavn();
        } else
            ui::Forms::unload(this);  // a shared window that failed is made afresh next time
        return m_lastOk;
    }

    // Runs a handler in the guard; false when it threw (the message has been shown).
    bool Vakt(const std::function<void()> &handler)
    {
        const int ytre = Steg;
        Steg = 0;
        bool ok = true;
        try {
            handler();
        } catch (const std::exception &e) {
            VisStandardFeil(e, Steg, this->objectName());
            ok = false;
        } catch (...) {
            VisStandardFeil(this->objectName(), 5, QStringLiteral("Ukjent feil"), Steg);
            ok = false;
        }
        Steg = ytre;
        return ok;
    }

protected:
    // The window's load work, run by Last() after construction.
    virtual void Form_Load() {}
    // The translation at load; a window that switches language itself overrides it.
    virtual void OversettVindu()
    {
        if (Spraak != QLatin1String("NOR"))
            OversettSkjema(this, Spraak);
    }

    // Connects a signal to a handler that runs in the guard; the signal's arguments are dropped.
    template <typename Sender, typename Signal, typename Handler>
    void Koble(Sender *sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, this, [this, handler] {
            Vakt([this, &handler] {
                if constexpr (std::is_member_function_pointer_v<Handler>)
                    (static_cast<typename MemberClass<Handler>::type *>(this)->*handler)();
                else
                    handler();
            });
        });
    }

    // The row of buttons at the foot of a window, pushed to the right.
    static QHBoxLayout *Knapperad(std::initializer_list<QWidget *> knapper)
    {
        auto *rad = new QHBoxLayout;
        rad->addStretch();
        for (QWidget *k : knapper)
            rad->addWidget(k);
        return rad;
    }

    // Gives each control the design's name (tests and translation find them by it).
    static void Navngi(std::initializer_list<std::pair<QObject *, const char *>> navn)
    {
        for (const auto &[o, n] : navn)
            o->setObjectName(QLatin1String(n));
    }

    void closeEvent(QCloseEvent *e) override
    {
        QtBase::closeEvent(e);
        if (e->isAccepted())
            ui::Forms::unload(this);
    }

    // A caption left blank or "-" by the design would show nothing: the program's name stands there.
    void changeEvent(QEvent *e) override
    {
        QtBase::changeEvent(e);
        if (e->type() == QEvent::WindowTitleChange)
            TittelEllerNavn();
    }

    // The step a handler that numbers its steps has reached; the guard's message shows it.
    int Steg = 0;

private:
    void TittelEllerNavn()
    {
        const QString t = this->windowTitle().trimmed();
        if (t.isEmpty() || t == QLatin1String("-"))
            this->setWindowTitle(QStringLiteral("Tjeldbok"));
    }

    template <typename T> struct MemberClass;
    template <typename C, typename R> struct MemberClass<R (C::*)()> {
        using type = C;
    };

    bool m_lastet = false;
    bool m_lastOk = false;
};

// A dialog window of the program.
class Skjema : public Vindu<QDialog> {
public:
    using Vindu<QDialog>::Vindu;
    // Loads the window and shows it modally; QDialog::Rejected when the load failed.
    int Vis()
    {
        if (!Last())
            return QDialog::Rejected;
        return exec();
    }

protected:
    // Fits the window to its contents while it is open, centred again on its opener.
    void TilpassStorrelse()
    {
        const QPoint senter = geometry().center();
        adjustSize();
        if (!Sentrer()) {
            QRect r = geometry();
            r.moveCenter(senter);
            setGeometry(r);
        }
    }

    // A dialog opens centred on the window that opened it (the active one), kept on its screen.
    void showEvent(QShowEvent *e) override
    {
        if (!e->spontaneous()) {
            m_apner = QApplication::activeWindow();
            if (!m_apner || m_apner == this)
                m_apner = parentWidget() ? parentWidget()->window() : nullptr;
            Sentrer();
        }
        Vindu<QDialog>::showEvent(e);
    }

private:
    bool Sentrer()
    {
        if (!m_apner || m_apner == this || !m_apner->isVisible())
            return false;
        QRect r(QPoint(), size());
        r.moveCenter(m_apner->geometry().center());
        if (const QScreen *s = m_apner->screen()) {
            const QRect skjerm = s->availableGeometry();
            r.moveLeft(std::max(skjerm.left(), std::min(r.left(), skjerm.right() - r.width() + 1)));
            r.moveTop(std::max(skjerm.top(), std::min(r.top(), skjerm.bottom() - r.height() + 1)));
        }
        setGeometry(r);
        return true;
    }

    QPointer<QWidget> m_apner;
};

// A picker: it closes with a choice (`Velg`) or without one (`Avbryt`: its cancel button, the
// close box and Esc alike), and its opener reads `Valgt()` afterwards, through `VisVelger`. It
// sets no global; a wrapper that the design makes set a carrier does so itself.
template <typename T> class Velger : public Skjema {
public:
    using Skjema::Skjema;
    // The choice once the picker has closed; nothing when it was cancelled.
    std::optional<T> Valgt() const { return m_valgt; }
    void reject() override { Avbryt(); }

protected:
    // Closes with the choice; nothing closes as a cancel does.
    void Velg(std::optional<T> valgt)
    {
        m_valgt = std::move(valgt);
        hide();
    }
    void Avbryt() { Velg(std::nullopt); }

private:
    std::optional<T> m_valgt;
};

// The main window.
using Hovedskjema = Vindu<QMainWindow>;

// Shows the shared instance of a picker modally and returns its choice (`Valgt()`), nothing when
// it was cancelled or failed to load; the picker is unloaded afterwards. `forbered` gives the
// picker what it needs before it loads.
template <typename Picker, typename Forbered> auto VisVelger(Forbered &&forbered)
{
    QPointer<Picker> f = ui::Forms::template get<Picker>();
    forbered(*f);
    f->Vis();
    auto valgt = f ? f->Valgt() : decltype(f->Valgt())();
    ui::Forms::template unload<Picker>();
    return valgt;
}
template <typename Picker> auto VisVelger()
{
    return VisVelger<Picker>([](Picker &) {});
}

}  // namespace tj

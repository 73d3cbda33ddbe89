#pragma once

#include "StoredControls.h"

#include <QString>

#include <optional>

// What the session needs of the window: the spin edits' values, the window's
// state on the screen, and the questions and reports shown over it.
class SessionView
{
public:
    using Spin = StoredControls::Spin;
    using WindowState = StoredControls::WindowState;

    virtual ~SessionView() = default;

    virtual int spinValue(Spin spin) const = 0;
    // The spin edit rounds and crops what it is given.
    virtual void setSpinValue(Spin spin, double value) = 0;

    // Minimised means the program is minimised, into the tray as well.
    virtual WindowState shownState() const = 0;
    virtual void applyShownState(WindowState state) = 0;
    virtual void minimise() = 0;
    // Takes the window out of the minimised state, shows it and puts it in front.
    virtual void bringBack() = 0;
    virtual bool isShowing() const = 0;
    virtual void showAgain() = 0;

    // The input query; nothing when the user cancels.
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt) = 0;
    // A Yes/No question; true on Yes.
    virtual bool askYesNo(const QString &text, const QString &caption) = 0;
    virtual void reportError(const QString &text) = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace tirelou::qt {

// Gives assistive technology the windows as it expects them: top-level windows as
// frames or dialogs named by their caption (the application's name when it is
// empty), framed panels as panels, the controls of a container in reading order,
// pictures as images, and each window's announcements. Installed once; later calls
// do nothing.
void installAccessibility();

// Makes a screen reader speak a text that the program writes while the focus is on
// another control: a screen reader follows the focus and leaves other changes
// unsaid. The window holds a notification that nothing draws; each announcement
// names it with the text and shows it again, which a screen reader speaks.
class Announcer final {
public:
    explicit Announcer(QWidget& window);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void announce(const QString& text);
    // The notification's id; it is the window's last child to assistive technology.
    QAccessible::Id id() const { return id_; }

private:
    QAccessible::Id id_;
};

} // namespace tirelou::qt

/*
 * One event filter, installed on the window's push buttons, turns a Return or Enter press with no
 * other modifier into one click of the enabled button that receives it.
 */
#include "ui/EnterClicksButtons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace velomat {

EnterClicksButtons::EnterClicksButtons(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("EnterClicksButtons"));
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool EnterClicksButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, so only that bit is allowed; Shift+Enter and the like
    // pass on.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->isEnabled())
        return false;
    if (!key->isAutoRepeat())
        button->click();
    // Auto-repeated presses are still consumed, so a held key neither clicks again nor reaches the
    // button's own handling.
    return true;
}

} // namespace velomat

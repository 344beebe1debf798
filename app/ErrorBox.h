#pragma once
// The single top-level error report.
//
// Every error that escapes a handler reaches the user here, once, through the application's
// per-event guard (VelomatApplication::notify); start-up calls it directly for a failure
// while the windows are created.

#include <QString>
#include <exception>

namespace velomat {

/// The message as the box shows it: a "." is appended when the message is not empty and its
/// last character has a code above 0x2E. Every character outside ASCII counts as above 0x2E,
/// so "abc", "42", "a/" and "计算" get the period; ".", "!", ")", " ", "-", "," and "" stay.
QString ErrorBoxText(const QString& message);

/// Shows the message (after the period rule) in an application-modal box with the critical
/// icon and exactly one OK button, captioned with the application title, placed over the
/// window that was active. Before it shows, any mouse or keyboard grab is released, open
/// popups close and no push button stays pressed; after it is dismissed the window that was
/// active and the control that had the focus get them back. Returns when dismissed.
void ErrorBox(const QString& message);

/// The same for an error: an error of the program's own (velomat::Exception) shows its
/// message, any other failure an empty text.
void ErrorBox(const std::exception& error);

} // namespace velomat

#pragma once
// The single top-level error report.

#include <QString>
#include <exception>

namespace velomat {

/// The message as the box shows it: a "." is appended when the message is not empty and its
/// last character has a code above 0x2E.
QString ErrorBoxText(const QString& message);

/// Shows the message (after the period rule) in a modal critical box with one OK button,
/// captioned with the application title; releases any mouse grab first and gives the focus
/// back afterwards.
void ErrorBox(const QString& message);
/// The same for an error; an error of the program's own shows its message, any other
/// failure an empty text.
void ErrorBox(const std::exception& error);

} // namespace velomat

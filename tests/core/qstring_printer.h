#pragma once

// Readable failure messages for texts, shared by the fixtures of several test programs.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

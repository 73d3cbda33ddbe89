/*
 * Answers questions without showing anything, no text to the one and no to the other, and writes
 * errors to stderr.
 */
#include "UnattendedPrompts.h"

#include <cstdio>

std::optional<QString> UnattendedPrompts::askText(QWidget *, const QString &, const QString &)
{
    return std::nullopt;
}

bool UnattendedPrompts::askYesNo(QWidget *, const QString &, const QString &)
{
    return false;
}

void UnattendedPrompts::reportError(QWidget *, const QString &text)
{
    std::fprintf(stderr, "hourwick: %s\n", qPrintable(text));
}

/*
 * Gives every question the reply of a user who cancels or says No, and prints errors with the
 * program's name.
 */
#include "UnattendedPrompts.h"

#include <cstdio>

std::optional<QString> UnattendedPrompts::askText(const QString &, const QString &)
{
    return std::nullopt;
}

bool UnattendedPrompts::askYesNo(const QString &, const QString &)
{
    return false;
}

void UnattendedPrompts::reportError(const QString &text)
{
    std::fprintf(stderr, "hourwick: %s\n", qPrintable(text));
}

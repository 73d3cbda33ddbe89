#pragma once

#include <QString>

// Who the program is: its name, version, publisher credit and address.
namespace ProgramIdentity {

inline constexpr char Name[] = "Hourwick";
inline constexpr char Version[] = "1.1.0.0";
inline constexpr char PublisherCredit[] = "Hourwick Team";
inline constexpr char PublisherUrl[] = "https://hourwick.example.org/";

// The application title and the window caption: "Hourwick - " and the credit.
inline QString title()
{
    return QString::fromLatin1(Name) + QStringLiteral(" - ") + QString::fromLatin1(PublisherCredit);
}

} // namespace ProgramIdentity

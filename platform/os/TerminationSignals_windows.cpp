#include "TerminationSignals.h"

// A Windows desktop ends a program through its window (the session's end
// reaches it as a message the toolkit turns into a close), not by signals.
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

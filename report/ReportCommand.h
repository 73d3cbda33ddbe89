#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

// "hourwick --report": reads the logs (read-only; several count a line they
// share once) and writes their report to out, as a table, CSV, JSON or HTML
// (or the HTML into the file of --output). arguments are those after
// --report; today is the local date and defaultLog the log of the program's
// data folder, read when no --log names one. Each message goes
// to err in one line. Returns the exit status: 0 when the report was written
// (lines of the log that do not read are left out and counted in a message),
// 1 when the log is missing or cannot be read, 2 for arguments that do not read.
int runReport(const std::vector<std::string_view> &arguments, std::chrono::local_days today,
              const std::filesystem::path &defaultLog, std::ostream &out, std::ostream &err);

#pragma once

#include "ReportTotals.h"

#include <string>
#include <string_view>
#include <vector>

// Text for HTML, in an element or a quoted attribute: &, <, >, " and '
// as references, each control character but tab and LF, and each byte that
// starts no valid UTF-8 sequence, as U+FFFD.
std::string htmlText(std::string_view text);

// The report as one HTML file that needs nothing from outside it (no
// script, no link, no address): a chart of the period in inline SVG, one bar
// per day (every day of a period of up to a year, else each day with time)
// stacked by task, each task in its colour of a fixed palette, the
// hours on an axis, each part of a bar a <rect class="bar" data-day data-task
// data-seconds> whose height is in proportion to its seconds; under it the
// rows of the table. Printed, a week or a month fits one page.
std::string reportHtml(const ReportTotals &totals, const std::vector<std::string> &logs);

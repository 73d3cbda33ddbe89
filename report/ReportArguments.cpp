/*
 * Turns the argument list into a ReportRequest or a one-line complaint. A single pass takes the
 * words in any order and refuses at once what it can judge alone. Rules that join two options wait
 * until the loop is over, so that --raw may stand before --csv as well as after it. The named
 * period and the two dates are likewise kept apart until the end, where they become one Period.
 */
#include "ReportArguments.h"

#include "DateText.h"

using namespace std::chrono;

namespace {

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::optional<ReportForm> formOption(std::string_view argument)
{
    if (argument == "--csv")
        return ReportForm::Csv;
    if (argument == "--json")
        return ReportForm::Json;
    if (argument == "--html")
        return ReportForm::Html;
    return std::nullopt;
}

} // namespace

std::variant<ReportRequest, std::string>
readReportArguments(const std::vector<std::string_view> &arguments, local_days today)
{
    ReportRequest request;
    std::optional<Period> named;
    std::optional<local_days> from, to;
    bool formOptionGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool takesValue = argument == "--from" || argument == "--to" || argument == "--log" ||
                                argument == "--output";
        // Checked before the branches run, so that each arguments[++i] below stays in range. The
        // value is taken whatever it looks like: in "--log --csv" the log is the file named --csv.
        if (takesValue && i + 1 == arguments.size())
            return std::string(argument) + " needs a value";
        if (const std::optional<ReportForm> form = formOption(argument)) {
            // Without the flag the first --csv would clash with the default Table. The same form
            // given twice passes.
            if (formOptionGiven && request.form != *form)
                return "one form only, please: --csv, --json or --html";
            request.form = *form;
            formOptionGiven = true;
        } else if (argument == "--raw") {
            request.raw = true;
        } else if (argument == "--log") {
            request.logs.emplace_back(arguments[++i]);
        } else if (argument == "--output") {
            if (request.output)
                return "one --output only, please";
            request.output = std::filesystem::path(arguments[++i]);
        } else if (argument == "--from" || argument == "--to") {
            // A repeated --from or --to replaces the earlier day, unlike a second period word,
            // which is refused.
            const std::string_view value = arguments[++i];
            const std::optional<local_days> day = readDateText(value);
            if (!day)
                return std::string(argument) + " " + quoted(value) +
                       " is no date of the form YYYY-MM-DD";
            (argument == "--from" ? from : to) = day;
        } else if (argument == "today" || argument == "week" || argument == "month" ||
                   argument == "all") {
            if (named)
                return "one period only, please: today, week, month or all";
            named = argument == "today"   ? Period::dayOf(today)
                    : argument == "week"  ? Period::weekOf(today)
                    : argument == "month" ? Period::monthOf(today)
                                          : Period::all();
        } else {
            return "unknown report argument " + quoted(argument) +
                   " (periods: today, week, month, all, --from D --to D)";
        }
    }
    // The default Table counts as a form here, so --raw alone is refused too.
    if (request.raw && request.form != ReportForm::Csv)
        return "--raw goes with --csv";
    if (request.output && request.form != ReportForm::Html)
        return "--output goes with --html";
    if (from.has_value() != to.has_value())
        return from ? "--from needs --to as well" : "--to needs --from as well";
    if (from && named)
        return "either a period or --from and --to, not both";
    // Past the check for a missing partner both days are set or neither is, so testing from is
    // enough to read *to. Equal days pass and give a period of one day.
    if (from && *to < *from)
        return "--to " + dateText(*to) + " is before --from " + dateText(*from);
    request.period = from ? Period::between(*from, *to) : named.value_or(Period::all());
    return request;
}

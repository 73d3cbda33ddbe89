/*
 * Checks the record that carries a run and an unsaved task list over a sudden end of the program,
 * and its recovery afterwards. The RunRecord tests cover the text format and the life of the file:
 * begin writes it, tick overwrites its count, keepTasks and endRun settle what stays in it, saved
 * removes it. The RunRecovery tests hand such contents to take, which puts the list back and adds
 * the run's seconds to its line, or a whole file to recover, which also keeps aside a record that
 * does not read or whose count had to be cut.
 */
#include "RunRecord.h"
#include "RunRecovery.h"
#include "TaskLists.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

// In the global namespace like RunRecovery, because GoogleTest finds PrintTo by argument-dependent
// lookup and would not see it in the unnamed namespace below.
static void PrintTo(const RunRecovery::Recovered &run, std::ostream *os)
{
    *os << "\"" << run.taskName.bytes() << "\" " << run.runSeconds << " s, total " << run.total
        << (run.folded ? ", folded" : ", only logged");
}

namespace {

using RecordedRun = RunRecord::Run;
using Contents = RunRecord::Contents;

// 2026-12-30 09:15:00 and 11:00:05, local and, here, UTC alike.
constexpr std::int64_t StartedAt = 1798622100;
const LocalTime Started{2026, 12, 30, 9, 15, 0, StartedAt};
// From 09:15:00 to 11:00:05 is 1 h 45 min 5 s, or 6305 seconds, so a run of up to that many ticks
// fits between the two.
const LocalTime Now{2026, 12, 30, 11, 0, 5, StartedAt + 6305};

RecordedRun runOf(int line, const std::string &text, std::int32_t ticks)
{
    // The last write is set exactly ticks seconds after the start, so the record's own times bear
    // out the count. The sum is made in 64 bits and holds even 2147483647 ticks. writtenLocal
    // stays empty.
    return RecordedRun{line, text, Started, ticks, StartedAt + ticks};
}

// A run as the program records it: its last write on the local clock as well.
RecordedRun lastWrittenAt(RecordedRun run, const LocalTime &written)
{
    run.written = written.secondsSinceEpoch;
    run.writtenLocal = written;
    return run;
}

void expectSameContents(const std::optional<Contents> &read, const Contents &expected,
                        const std::string &label)
{
    // An ASSERT in a helper leaves only the helper, so the calling test goes on with its next
    // case. It has to come before the optional is dereferenced.
    ASSERT_TRUE(read) << label;
    EXPECT_EQ(read->run, expected.run) << label;
    ASSERT_EQ(read->tasks.has_value(), expected.tasks.has_value()) << label;
    if (expected.tasks) {
        EXPECT_EQ(linesOf(*read->tasks), linesOf(*expected.tasks)) << label;
        EXPECT_EQ(read->tasks->selectedIndex(), expected.tasks->selectedIndex()) << label;
    }
}

TEST(RunRecord, ReadsBackWhatItWrites)
{
    // The cases sit at the edges of what the format must carry: no line (-1) with an empty text,
    // the largest 32-bit count, a text with the format's own equals sign and a tab, and lists with
    // empty lines, whose number only the stored count can tell.
    const struct
    {
        const char *label;
        Contents contents;
    } cases[] = {
        {"a run", {runOf(3, "Fix @ 100", 0), std::nullopt}},
        {"a run on no line, at the end of the range", {runOf(-1, "", 2147483647), std::nullopt}},
        {"a run on a line of any bytes", {runOf(0, "Звіт = ; @ x\t", 61), std::nullopt}},
        {"a list with empty lines and none selected",
         {std::nullopt, taskListOf({"", "Fix @ 5", "a=b", "", "\xD0\xE0\xE1\xEE\xF2\xE0"}, -1)}},
        {"an empty list", {std::nullopt, taskListOf({}, -1)}},
        {"a run and its list", {runOf(1, "New", 75), taskListOf({"My work", "New"}, 1)}},
        {"a run with the local time of its last write",
         {lastWrittenAt(runOf(0, "Fix", 61), {2026, 12, 30, 9, 16, 1, StartedAt + 61}),
          std::nullopt}},
    };
    for (const auto &c : cases) {
        const std::string bytes = RunRecord::serialize(c.contents);
        expectSameContents(RunRecord::parse(bytes), c.contents, c.label);
        if (c.contents.run) {
            // The count has to begin at a fixed byte, right after "Ticks=", since a tick writes
            // over it in place. A record of a list alone has no count.
            EXPECT_EQ(bytes.substr(0, RunRecord::TicksOffset), "Ticks=") << c.label;
        }
    }
}

TEST(RunRecord, ReadsTheEarlierFormats)
{
    // What an older record lacks must come back empty and not be made up: no last write, and in
    // the first case a start without its seconds since the epoch. 1798622220 is the start's
    // 1798622100 plus the 120 ticks.
    const struct
    {
        const char *label;
        std::string bytes;
        RecordedRun run;
    } cases[] = {
        // Before the record held the moments as seconds.
        {"the local start alone",
         "Ticks=0000000120\nLine=1\nStarted=2026-12-30 09:15:00\nTask=Report @ 100\n",
         {1, "Report @ 100", {2026, 12, 30, 9, 15, 0}, 120, std::nullopt, std::nullopt}},
        // Before it held the local time of the last write.
        {"the last write in seconds alone",
         "Ticks=0000000120\nWritten=001798622220\n"
         "Started=2026-12-30 09:15:00 1798622100\nLine=1\nTask=Report @ 100\n",
         {1, "Report @ 100", Started, 120, StartedAt + 120, std::nullopt}},
    };
    for (const auto &c : cases)
        expectSameContents(RunRecord::parse(c.bytes), {c.run, std::nullopt}, c.label);
}

TEST(RunRecord, RecordsThatDoNotReadGiveNothing)
{
    const std::string good = RunRecord::serialize(
        {lastWrittenAt(runOf(1, "Fix", 5), {2026, 12, 30, 9, 15, 5, StartedAt + 5}), std::nullopt});
    const std::string list = "Tasks=2\nSelected=1\nA\nB\n";
    const std::string run = "Ticks=0000000005\nWritten=001798622105 2026-12-30 09:15:05\n"
                            "Started=2026-12-30 09:15:00 1798622100\nLine=1\nTask=Fix\n";
    // The cases below expect a refusal, so if serialize wrote another form than the text typed out
    // here, they could all pass for the wrong reason. This stops the test first.
    ASSERT_EQ(good, run);
    // Replaces the first place where the text occurs: "2026-12-30" alone changes the day in
    // Written, which stands before Started. Text that does not occur makes replace throw, so a
    // mistyped case cannot pass unnoticed.
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string bytes = run;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // The cut at 20 bytes falls in the second line: "Ticks=0000000005" and its line end take 17,
    // which leaves "Wri". The wrong counts keep the width of ten characters, so it is their value
    // that is refused and not their length.
    const struct
    {
        const char *label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in a field", run.substr(0, 20)},
        {"cut before its last line end", run.substr(0, run.size() - 1)},
        {"CR LF line ends", with("\n", "\r\n")},
        {"a negative count", with("0000000005", "-000000005")},
        {"a count past the range", with("0000000005", "9999999999")},
        {"a count that is no number", with("0000000005", "00000000x5")},
        {"a place below -1", with("Line=1", "Line=-2")},
        {"a huge place", with("Line=1", "Line=99999999999")},
        {"a place with a sign", with("Line=1", "Line=+1")},
        {"a day that is no date", with("2026-12-30", "2026-02-30")},
        {"an hour that is no time", with("09:15:00", "25:15:00")},
        {"a date in another form", with("2026-12-30 09:15:00", "30.12.2026 09:15:00")},
        {"a start without its seconds beside the moment", with(" 1798622100", "")},
        {"a moment that is no number", with("Written=001798622105", "Written=soon")},
        {"a moment wider than its place", with("Written=001798622105", "Written=0017986221050000")},
        {"a last write on no day", with("2026-12-30 09:15:05", "2026-12-32 09:15:05")},
        {"a last write at no time", with("09:15:05", "09:60:05")},
        {"a last write in another form", with("2026-12-30 09:15:05", "30.12.2026 09:15:05")},
        {"a last write with two blanks", with("001798622105 ", "001798622105  ")},
        {"a last write with nothing after its blank", with(" 2026-12-30 09:15:05", " ")},
        {"a key the record does not have", with("Line=1", "Lines=1")},
        {"a key twice", run + "Task=Other\n"},
        {"no task line", with("Task=Fix\n", "")},
        {"a list with more lines than its count", "Tasks=1\nSelected=0\nA\nB\n"},
        {"a list with fewer lines than its count", "Tasks=3\nSelected=0\nA\nB\n"},
        {"a list with a huge count", "Tasks=2000000000\nSelected=0\nA\n"},
        {"a selection outside the list", "Tasks=2\nSelected=2\nA\nB\n"},
        {"a list without its selection", "Tasks=2\nA\nB\n"},
        {"a run on a line past its list", with("Line=1", "Line=2") + list},
        {"a line that is no key", "Fix\n"},
    };
    EXPECT_TRUE(RunRecord::parse(run + list)) << "the cases below change one thing each";
    for (const auto &c : cases)
        EXPECT_FALSE(RunRecord::parse(c.bytes)) << c.label << ": " << c.bytes;
}

// The record as the session keeps it: the run while it is on, the list while
// it differs from the saved one, nothing once everything is saved.
TEST(RunRecord, HoldsTheRunAndTheListUntilTheyAreSaved)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run");
    // Reads the file anew at each call, so the checks see what a start after a crash would find.
    const auto inFile = [&] { return RunRecord::parse(readBytes(record.path())); };
    TaskList tasks = taskListOf({"My work", "Fix @ 100"}, 1);

    record.begin(tasks, Started);
    // The list is not in the record: until keepTasks is called there is nothing unsaved in it to
    // carry over.
    expectSameContents(inFile(), {lastWrittenAt(runOf(1, "Fix @ 100", 0), Started), std::nullopt},
                       "begun");
    const std::uint64_t size = std::filesystem::file_size(record.path());
    for (std::int32_t tick = 1; tick <= 75; ++tick) {
        // Tick 75 gives 09:16:15, since 15 + 75 / 60 is 16 and 75 % 60 is 15.
        const LocalTime now{2026, 12, 30, 9, 15 + tick / 60, tick % 60, StartedAt + tick};
        record.tick(tick, now);
        ASSERT_EQ(inFile()->run->ticks, tick);
        ASSERT_EQ(inFile()->run->written, StartedAt + tick);
        ASSERT_EQ(inFile()->run->writtenLocal, now);
    }
    // The count has ten digits and the moment twelve, padded with zeros, so going from 9 to 10 or
    // from 59 to 60 leaves the length as it is.
    EXPECT_EQ(std::filesystem::file_size(record.path()), size) << "written over in place";

    // Stop saved it.
    record.saved();
    EXPECT_FALSE(std::filesystem::exists(record.path()));

    // A list command, then a run: both are kept, and the close box ends the run only.
    tasks = taskListOf({"My work", "Fix @ 175", "New"}, 2);
    record.keepTasks(tasks);
    EXPECT_TRUE(record.holdsTasks());
    expectSameContents(inFile(), {std::nullopt, tasks}, "a list command");
    // begin must take the unsaved list along; a record of the run alone would lose the list
    // command.
    record.begin(tasks, Started);
    expectSameContents(inFile(), {lastWrittenAt(runOf(2, "New", 0), Started), tasks},
                       "a run after a list command");
    record.tick(1, Started);
    // Only the run leaves the record; the list has not been saved by this and must stay until
    // saved() is called.
    record.endRun(tasks);
    expectSameContents(inFile(), {std::nullopt, tasks}, "the close box");

    // The end of the program saved it all.
    record.saved();
    EXPECT_FALSE(record.holdsTasks());
    EXPECT_FALSE(std::filesystem::exists(record.path()));
    // The close box with nothing else to keep leaves no record either.
    record.begin(tasks, Started);
    record.endRun(tasks);
    EXPECT_FALSE(std::filesystem::exists(record.path()));
}

TEST(RunRecord, ARecordTakenAwayMidRunIsNotMadeAgain)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run");
    record.begin(TaskList::designDefault(), Started);
    record.tick(1, Started);
    // The file moves away while the run goes on. Later ticks must neither make it again nor follow
    // it to its new name, where the count stays at 1.
    std::filesystem::rename(record.path(), dir / "elsewhere.run");
    record.tick(2, Started);
    record.tick(60, Started);
    EXPECT_FALSE(std::filesystem::exists(record.path()));
    EXPECT_EQ(RunRecord::parse(readBytes(dir / "elsewhere.run"))->run->ticks, 1);
}

TEST(RunRecord, ARecordLeftEarlierStaysUntilItIsRead)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run");
    const std::string waiting = RunRecord::serialize({runOf(0, "Fix", 30), std::nullopt});
    writeBytes(record.path(), waiting);
    const TaskList tasks = TaskList::designDefault();
    // Neither call may remove a record that this object has not read, as its run is not yet in any
    // list. Once read has handed the contents over, saved takes the file away.
    record.endRun(tasks);
    record.saved();
    EXPECT_EQ(readBytes(record.path()), waiting);
    EXPECT_TRUE(record.read().contents);
    record.saved();
    EXPECT_FALSE(std::filesystem::exists(record.path()));
}

TEST(RunRecord, ALeftAloneRecordIsNeitherWrittenNorRemoved)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run");
    const std::string waiting = RunRecord::serialize({runOf(0, "Fix", 30), std::nullopt});
    writeBytes(record.path(), waiting);
    // From here on each call must leave the file untouched, even saved, which would otherwise
    // remove a record.
    record.leaveAlone();
    const TaskList tasks = TaskList::designDefault();
    record.keepTasks(tasks);
    record.begin(tasks, Started);
    record.tick(60, Started);
    record.endRun(tasks);
    record.saved();
    EXPECT_EQ(readBytes(record.path()), waiting);
}

// What a first showing does with the record: the list the user sees (the file's
// as applied, or the design list), the record, and the list and run after it.
struct TakeCase
{
    const char *name;
    std::vector<std::string> shown;
    Contents record;
    std::vector<std::string> lines;
    int selected;
    std::optional<RunRecovery::Recovered> recovered;
};

void PrintTo(const TakeCase &c, std::ostream *os)
{
    *os << c.name;
}

class Take : public testing::TestWithParam<TakeCase>
{
};

TEST_P(Take, PutsTheListBackAndFoldsTheRunAsStopWould)
{
    const TakeCase &c = GetParam();
    TaskList tasks = taskListOf(c.shown, 0);
    const RunRecovery::Taken taken = RunRecovery::take(c.record, tasks, Now);
    EXPECT_EQ(linesOf(tasks), c.lines);
    EXPECT_EQ(tasks.selectedIndex(), c.selected);
    // When the run ended is the concern of RunRecovery.LogsARunAtItsLastTick.
    std::optional<RunRecovery::Recovered> recovered = taken.recovered;
    if (recovered)
        recovered->ended = {};
    EXPECT_EQ(recovered, c.recovered);
    // No count is cut here: the longest run is 600 seconds, and Now lies 6305 after the start.
    EXPECT_EQ(taken.recordedTicks, std::nullopt);
}

// A bare line, a line with a total, and one 47 seconds below 2147483647, the end of the range.
// This list and AfterAnAdd must stand above TakeCases, which copies them while the statics are set
// up in order.
const std::vector<std::string> Shown = {"Fix", "Report @ 100", "Max @ 2147483600"};
const TaskList AfterAnAdd = taskListOf({"My work", "New task"}, 1);

// Where a line still reads as recorded, at whatever place, the run is added: 100 + 120 gives
// "Report @ 220", and near the end of the range the total stops at 2147483647. A line that already
// reads "Report @ 220" had the run saved, so nothing is added twice. With neither text found the
// list stays and the total is the run alone, 180 for "Old task @ 50" and not 230. A list in the
// record replaces the shown one first, so "New task" comes to 45 and not 90.
const TakeCase TakeCases[] = {
    {"LineWithATotal",
     Shown,
     {runOf(1, "Report @ 100", 120), {}},
     {"Fix", "Report @ 220", "Max @ 2147483600"},
     1,
     RunRecovery::Recovered{CodePageText("Report"), 120, 220, true}},
    {"BareLine",
     Shown,
     {runOf(0, "Fix", 60), {}},
     {"Fix @ 60", "Report @ 100", "Max @ 2147483600"},
     0,
     RunRecovery::Recovered{CodePageText("Fix"), 60, 60, true}},
    {"ATotalAtTheEndOfTheRangeStaysThere",
     Shown,
     {runOf(2, "Max @ 2147483600", 600), {}},
     {"Fix", "Report @ 100", "Max @ 2147483647"},
     2,
     RunRecovery::Recovered{CodePageText("Max"), 600, 2147483647, true}},
    {"AFirstRunFoldsIntoTheDesignList",
     {"My work"},
     {runOf(0, "My work", 75), {}},
     {"My work @ 75"},
     0,
     RunRecovery::Recovered{CodePageText("My work"), 75, 75, true}},
    {"ALineAtAnotherPlace",
     {"Other", "Fix", "Report @ 100"},
     {runOf(1, "Report @ 100", 30), {}},
     {"Other", "Fix", "Report @ 130"},
     2,
     RunRecovery::Recovered{CodePageText("Report"), 30, 130, true}},
    {"ALineThatIsGoneIsOnlyLogged",
     Shown,
     {runOf(7, "Old task @ 50", 180), {}},
     Shown,
     0,
     RunRecovery::Recovered{CodePageText("Old task"), 180, 180, false}},
    {"AnotherLineInItsPlaceIsOnlyLogged",
     Shown,
     {runOf(1, "Other @ 5", 60), {}},
     Shown,
     0,
     RunRecovery::Recovered{CodePageText("Other"), 60, 60, false}},
    {"NoLineSelectedIsOnlyLoggedWithNoName",
     Shown,
     {runOf(-1, "", 240), {}},
     Shown,
     0,
     RunRecovery::Recovered{CodePageText(), 240, 240, false}},
    // The program died after Stop had saved the fold, before it removed the record.
    {"ARunItsStopHadSavedIsNotCountedTwice",
     {"Fix", "Report @ 220"},
     {runOf(1, "Report @ 100", 120), {}},
     {"Fix", "Report @ 220"},
     1,
     RunRecovery::Recovered{CodePageText("Report"), 120, 220, true}},
    {"ARunItsStopHadSavedAtAnotherPlace",
     {"Report @ 220", "Fix"},
     {runOf(1, "Report @ 100", 120), {}},
     {"Report @ 220", "Fix"},
     0,
     RunRecovery::Recovered{CodePageText("Report"), 120, 220, true}},
    {"ATaskAddedAndRunComesBackWithItsRun",
     {"My work"},
     {runOf(1, "New task", 45), AfterAnAdd},
     {"My work", "New task @ 45"},
     1,
     RunRecovery::Recovered{CodePageText("New task"), 45, 45, true}},
    // Against the saved list, which still has the line as the record has it.
    {"TheRecordsListCountsOverTheSavedOne",
     {"My work", "New task @ 45"},
     {runOf(1, "New task", 45), AfterAnAdd},
     {"My work", "New task @ 45"},
     1,
     RunRecovery::Recovered{CodePageText("New task"), 45, 45, true}},
    {"AResetAndADeleteSurvive",
     {"A @ 500", "B @ 20", "C"},
     {std::nullopt, taskListOf({"A", "C"}, 0)},
     {"A", "C"},
     0,
     std::nullopt},
    // A Stop whose save failed: its run is in the record's list, logged already.
    {"AStopWhoseSaveFailedIsInTheList",
     {"Fix @ 10"},
     {std::nullopt, taskListOf({"Fix @ 70"}, 0)},
     {"Fix @ 70"},
     0,
     std::nullopt},
    {"ARunOfNoSecondsFoldsAsStopFolds",
     Shown,
     {runOf(0, "Fix", 0), {}},
     {"Fix @ 0", "Report @ 100", "Max @ 2147483600"},
     0,
     RunRecovery::Recovered{CodePageText("Fix"), 0, 0, true}},
};

// GoogleTest accepts only letters, digits and underscores in a test name and needs each to be
// unique, so the names in TakeCases have no blanks.
INSTANTIATE_TEST_SUITE_P(Cases, Take, testing::ValuesIn(TakeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RunRecovery, CountsAreBoundedByTheTimesOfTheRecord)
{
    constexpr std::int64_t FiveHours = 5 * 3600;
    const LocalTime fiveHoursOn{2026, 12, 30, 14, 15, 0, StartedAt + FiveHours};
    // The time from the start to the last write, or to now if that is earlier, limits the count:
    // from 09:15 to 14:15, 2147483647 ticks come down to 18000. A small excess passes, 7202 ticks
    // in 7200 seconds, and a last write before the start leaves 0. With a local start alone the
    // clock may have gone back an hour, so 21600 ticks in 18000 seconds are accepted as well.
    const struct
    {
        const char *label;
        RecordedRun run;
        LocalTime now;
        std::int32_t taken;
        bool bounded;
    } cases[] = {
        {"a count its times allow",
         {0, "Fix @ 7200", Started, 7200, StartedAt + 7200},
         fiveHoursOn,
         7200,
         false},
        {"a first tick that came early",
         {0, "Fix @ 7200", Started, 7202, StartedAt + 7200},
         fiveHoursOn,
         7202,
         false},
        {"a damaged count",
         {0, "Fix @ 7200", Started, 2147483647, StartedAt + FiveHours},
         fiveHoursOn,
         FiveHours,
         true},
        {"a last write later than now: now bounds it",
         {0, "Fix @ 7200", Started, 2147483647, StartedAt + 2 * FiveHours},
         fiveHoursOn,
         FiveHours,
         true},
        {"a last write before the start",
         {0, "Fix @ 7200", Started, 600, StartedAt - 100},
         fiveHoursOn,
         0,
         true},
        {"the earlier format, a damaged count",
         {0, "Fix @ 7200", {2026, 12, 30, 9, 15, 0}, 2147483647, std::nullopt},
         fiveHoursOn,
         FiveHours,
         true},
        {"the earlier format, summer time ended during the run",
         {0, "Fix @ 7200", {2026, 12, 30, 9, 15, 0}, FiveHours + 3600, std::nullopt},
         fiveHoursOn,
         FiveHours + 3600,
         false},
    };
    for (const auto &c : cases) {
        TaskList tasks = taskListOf({"Fix @ 7200"}, 0);
        const RunRecovery::Taken taken = RunRecovery::take({c.run, std::nullopt}, tasks, c.now);
        ASSERT_TRUE(taken.recovered) << c.label;
        EXPECT_EQ(taken.recovered->runSeconds, c.taken) << c.label;
        // The cut count is what goes into the total: 7200 + 18000 is 25200, and a count cut to 0
        // leaves 7200.
        EXPECT_EQ(linesOf(tasks),
                  std::vector<std::string>{"Fix @ " + std::to_string(7200 + c.taken)})
            << c.label;
        EXPECT_EQ(taken.recordedTicks,
                  c.bounded ? std::optional<std::int32_t>(c.run.ticks) : std::nullopt)
            << c.label;
    }
}

// The local time of a recovered run's log line: its last counted tick, as the
// record holds it, or as near as a record of an earlier format tells.
TEST(RunRecovery, LogsARunAtItsLastTick)
{
    // Killed at 17:23:47 after 1427 ticks; here local time is UTC.
    constexpr std::int64_t Start = 1798650000; // 2026-12-30 17:00:00
    const LocalTime start{2026, 12, 30, 17, 0, 0, Start};
    const LocalTime killed{2026, 12, 30, 17, 23, 47, Start + 1427};
    const LocalTime twoSecondsOn{2026, 12, 30, 17, 23, 49, Start + 1429};
    const LocalTime nextMorning{2026, 12, 31, 8, 30, 0, Start + 55800};
    const RecordedRun recorded = lastWrittenAt({0, "Fix", start, 1427}, killed);
    // From here each copy takes something away, step by step back to the earlier formats: first
    // the local time of the last write, then the last write itself and the start's seconds since
    // the epoch.
    RecordedRun secondsOnly = recorded;
    secondsOnly.writtenLocal = std::nullopt;
    RecordedRun startOnly = secondsOnly;
    startOnly.written = std::nullopt;
    startOnly.started.secondsSinceEpoch = 0;
    RecordedRun damaged = startOnly;
    // Start plus ticks would now lie far beyond the restart, so the end has to be cut to now,
    // 08:30 the next morning.
    damaged.ticks = 2147483647;
    // Summer time ended at 03:00 during a run from 01:30 (23:30 UTC): the
    // local clock went back an hour while the run went on for two.
    constexpr std::int64_t NightStart = 1792884600;
    // The start plus 7200 seconds on the local clock would give 03:30, an hour too late; the
    // recorded local write says 02:30.
    const RecordedRun overTheChange =
        lastWrittenAt({0, "Fix", {2026, 10, 25, 1, 30, 0, NightStart}, 7200},
                      {2026, 10, 25, 2, 30, 0, NightStart + 7200});
    // Over midnight into a new year, in a record that knew no local write.
    const RecordedRun overTheYear{
        0, "Fix", {2026, 12, 31, 23, 50, 0, 1798761000}, 1200, 1798762200};
    // The end is the last write, or now where that is earlier. With no local last write it must
    // follow from the other fields: 23:50 and 1200 seconds give 00:10, carried over day, month and
    // year.
    const struct
    {
        const char *label;
        RecordedRun run;
        LocalTime now;
        LocalTime ended;
    } cases[] = {
        {"a restart two seconds on", recorded, twoSecondsOn, killed},
        {"a restart the next morning", recorded, nextMorning, killed},
        {"the local clock went back during the run",
         overTheChange,
         {2026, 10, 25, 9, 0, 0, NightStart + 30600},
         {2026, 10, 25, 2, 30, 0, NightStart + 7200}},
        {"a last write later than now",
         recorded,
         {2026, 12, 30, 17, 10, 0, Start + 600},
         {2026, 12, 30, 17, 10, 0, Start + 600}},
        {"a record without the local last write", secondsOnly, nextMorning, killed},
        {"a record without the local last write, over midnight",
         overTheYear,
         {2027, 1, 1, 9, 0, 0, 1798794000},
         {2027, 1, 1, 0, 10, 0, 1798762200}},
        {"a record without the local last write, later than now",
         secondsOnly,
         {2026, 12, 30, 17, 10, 0, Start + 600},
         {2026, 12, 30, 17, 10, 0, Start + 600}},
        // The start and the ticks on the local clock, the seconds since the epoch unknown.
        {"a record of the local start alone", startOnly, nextMorning, {2026, 12, 30, 17, 23, 47}},
        {"a record of the local start alone, its count cut to now",
         damaged,
         nextMorning,
         {2026, 12, 31, 8, 30, 0}},
    };
    for (const auto &c : cases) {
        TaskList tasks = taskListOf({"Fix"}, 0);
        const RunRecovery::Taken taken = RunRecovery::take({c.run, std::nullopt}, tasks, c.now);
        ASSERT_TRUE(taken.recovered) << c.label;
        LocalTime ended = taken.recovered->ended;
        // A record of the local start alone knows no seconds since the epoch.
        if (!c.run.written)
            ended.secondsSinceEpoch = 0;
        EXPECT_EQ(ended, c.ended) << c.label;
    }
}

// A record in its file, recovered into the list the user sees.
struct Recovering
{
    TempDirectory dir;
    RunRecord record{dir / "hourwick.run"};
    TaskList tasks = taskListOf({"Fix @ 7200"}, 0);

    // Writes the file and recovers it at once. The tests that need no file, or a directory in its
    // place, call RunRecovery::recover themselves.
    RunRecovery::Outcome recover(const std::string &bytes)
    {
        writeBytes(record.path(), bytes);
        return RunRecovery::recover(record, tasks, Now);
    }
};

TEST(RunRecovery, ARecordThatDoesNotReadIsKeptAsideAndTold)
{
    for (const std::string &bytes :
         {std::string("Ticks=00000"), std::string("Ticks=0000000060\r\nLine=0\r\n"),
          std::string(
              "Ticks=-000000060\nLine=0\nStarted=2026-12-30 09:15:00\nTask=Fix @ 7200\n")}) {
        Recovering r;
        // The plain backup name is taken beforehand, so the record must go to the next one and
        // leave the earlier backup as it is.
        writeBytes(r.dir / "hourwick.run.bak", "kept before");
        const RunRecovery::Outcome outcome = r.recover(bytes);
        // taken tells whether the contents were used and recovered whether a run came out of them;
        // a record that does not read gives neither.
        EXPECT_FALSE(outcome.taken) << bytes;
        EXPECT_FALSE(outcome.recovered) << bytes;
        EXPECT_EQ(linesOf(r.tasks), std::vector<std::string>{"Fix @ 7200"});
        ASSERT_EQ(outcome.errors.size(), 1u) << bytes;
        const std::filesystem::path kept = r.dir / "hourwick.run.1.bak";
        EXPECT_NE(outcome.errors[0].find(kept.string()), std::string::npos) << outcome.errors[0];
        EXPECT_EQ(readBytes(kept), bytes);
        EXPECT_EQ(readBytes(r.dir / "hourwick.run.bak"), "kept before");
        // The record must be gone from its own name, or the next start would meet it and tell of
        // it again.
        EXPECT_FALSE(std::filesystem::exists(r.record.path())) << bytes;
    }
}

TEST(RunRecovery, ABoundedRecordIsKeptAsideTakenAndTold)
{
    Recovering r;
    RecordedRun damaged = runOf(0, "Fix @ 7200", 2147483647);
    // From the start to this write are 3600 seconds, less than the 6305 to Now, so the count comes
    // down to 3600 and the total is 7200 + 3600 = 10800.
    damaged.written = StartedAt + 3600;
    const std::string bytes = RunRecord::serialize({damaged, std::nullopt});
    const RunRecovery::Outcome outcome = r.recover(bytes);
    // Unlike a record that does not read, this one is both used and kept aside.
    EXPECT_TRUE(outcome.taken);
    // Logged at its last write.
    EXPECT_EQ(
        outcome.recovered,
        (RunRecovery::Recovered{
            CodePageText("Fix"), 3600, 10800, true, {2026, 12, 30, 10, 15, 0, StartedAt + 3600}}));
    EXPECT_EQ(linesOf(r.tasks), std::vector<std::string>{"Fix @ 10800"});
    ASSERT_EQ(outcome.errors.size(), 1u);
    // The message gives both counts as hours, minutes and seconds: 2147483647 is 596523 hours, 14
    // minutes and 7 seconds, and the 3600 taken are 01:00:00.
    EXPECT_NE(outcome.errors[0].find("596523:14:07"), std::string::npos) << outcome.errors[0];
    EXPECT_NE(outcome.errors[0].find("01:00:00"), std::string::npos) << outcome.errors[0];
    EXPECT_NE(outcome.errors[0].find((r.dir / "hourwick.run.bak").string()), std::string::npos)
        << outcome.errors[0];
    EXPECT_EQ(readBytes(r.dir / "hourwick.run.bak"), bytes);
}

TEST(RunRecovery, ARecordThatCannotBeReadStaysAsItIs)
{
    Recovering r;
    // A directory under the record's name is there but cannot be read as a file, which is not the
    // same as a missing record.
    std::filesystem::create_directory(r.record.path());
    const RunRecovery::Outcome outcome = RunRecovery::recover(r.record, r.tasks, Now);
    EXPECT_FALSE(outcome.taken);
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_NE(outcome.errors[0].find(r.record.path().string()), std::string::npos)
        << outcome.errors[0];
    // Left alone for the rest of the run: no run or list of it replaces it.
    r.record.keepTasks(r.tasks);
    r.record.begin(r.tasks, Started);
    r.record.saved();
    EXPECT_TRUE(std::filesystem::is_directory(r.record.path()));
    EXPECT_EQ(namesIn(r.dir.path()), std::vector<std::string>{"hourwick.run"});
}

TEST(RunRecovery, NoRecordNothingToDo)
{
    Recovering r;
    // A missing record is what saved() leaves behind, so it is no error, and looking for it must
    // not create a file.
    const RunRecovery::Outcome outcome = RunRecovery::recover(r.record, r.tasks, Now);
    EXPECT_FALSE(outcome.taken);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(linesOf(r.tasks), std::vector<std::string>{"Fix @ 7200"});
    EXPECT_TRUE(namesIn(r.dir.path()).empty());
}

} // namespace

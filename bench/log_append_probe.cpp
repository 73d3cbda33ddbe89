// Times what a Stop writes, with logs of several sizes that are already in the
// log's own form: the settings file, replaced whole, and one log line. Counts
// the bytes read and written per Stop (from /proc/self/io). The first append
// of a program run reads the log once to check its form; later appends of the
// same run find it unchanged and only add their line.
#include "ActivityLog.h"
#include "SettingsFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Io
{
    long long read = 0;
    long long written = 0;
};

Io readIo()
{
    std::ifstream in("/proc/self/io");
    Io io;
    std::string key;
    long long value;
    while (in >> key >> value) {
        if (key == "rchar:")
            io.read = value;
        if (key == "wchar:")
            io.written = value;
    }
    return io;
}

void makeLog(const std::filesystem::path &file, long long bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string line = "2024-05-01 14:03:07   00:00:25   00:02:05   A task of ours\r\n";
    out << ActivityLog::Header << "\r\n";
    for (long long written = 50; written < bytes; written += static_cast<long long>(line.size()))
        out << line;
    out.close();
    // The log of a real run has long reached the disk; so must this one.
    const int fd = open(file.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::filesystem::path directory = argc > 1 ? argv[1] : ".";
    const int appends = argc > 2 ? std::atoi(argv[2]) : 21;
    const LocalTime when{2024, 5, 1, 14, 3, 7};
    std::printf("%-8s %12s %12s %12s %12s %14s\n", "log", "first ms", "append ms", "stop ms",
                "read B/stop", "written B/stop");
    SettingsFile settings(directory / "hourwick.ini");
    settings.load();
    for (int i = 0; i < 20; ++i)
        settings.document().setValue("Form1\\ComboBoxTask_Items", "Item" + std::to_string(i),
                                     "A task of ours @ 123456");
    for (const long long size : {1024LL, 10LL << 20, 100LL << 20}) {
        const std::filesystem::path file = directory / "log.txt";
        makeLog(file, size);
        ActivityLog log(file, CodePageConverter("UTF-8"));
        std::vector<double> ms;
        std::vector<double> stopMs;
        Io before = readIo();
        double first = 0;
        Io later{};
        for (int i = 0; i < appends; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (settings.write()) {
                std::fprintf(stderr, "settings write failed\n");
                return 1;
            }
            const auto written = std::chrono::steady_clock::now();
            if (log.append(CodePageText("A task of ours"), 25, 125, when)) {
                std::fprintf(stderr, "append failed\n");
                return 1;
            }
            const auto end = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double, std::milli>(end - written).count();
            const double stop = std::chrono::duration<double, std::milli>(end - start).count();
            const Io after = readIo();
            if (i == 0) {
                first = elapsed;
            } else {
                ms.push_back(elapsed);
                stopMs.push_back(stop);
                later.read += after.read - before.read;
                later.written += after.written - before.written;
            }
            before = after;
        }
        std::sort(ms.begin(), ms.end());
        std::sort(stopMs.begin(), stopMs.end());
        const char *label = size < (1 << 20) ? "1 KB" : size < (50LL << 20) ? "10 MB" : "100 MB";
        std::printf("%-8s %12.2f %12.2f %12.2f %12lld %14lld\n", label, first, ms[ms.size() / 2],
                    stopMs[stopMs.size() / 2], later.read / (appends - 1), later.written / (appends - 1));
        std::filesystem::remove(file);
    }
    return 0;
}

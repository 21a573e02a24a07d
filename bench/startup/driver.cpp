// Start-up benchmark driver.
//
//   startup_bench [runs] [--callgrind-runs N] [--seed N] [--program PATH] [--settings-cases]
//
// Starts the program's probe and the three floors, each in a fresh empty directory on the
// offscreen platform, all in one random order, `runs` times each (at least 21). Every run is
// measured to the same event, the main window's first frame handed to the platform, where the
// process reports its CPU time and peak memory so far (see StartupMark.h); the wall time runs from
// just before the start of the process to that event. Two openings are measured the same way,
// from the call that opens a window (after the start's event) to that window's first frame: the
// program's About window against a plain Qt dialog with the same kinds of controls and fonts (the
// About floor), and the program's first message box against Qt's own message box with the same
// text, in the content floor (the program's style and fonts) and in the label floor (Qt's own). The
// process then quits as usual, and its peak memory over the whole run is taken as well. Where
// valgrind is installed, each program then runs `--callgrind-runs` times under callgrind (again in
// random order), ending at the event, for its instruction count to the event. Prints the medians
// and the program's ratios to each floor.
// --program runs another build of the probe in place of this one, to compare two builds.
// --settings-cases adds five starts of the program in a directory that already holds a settings
// file at the 1 MiB limit (many short lines, many lines not valid in the system's encoding, one
// long frame-rate line, one long VirtualDub path line, valid or not), compared with the start
// that writes the default file.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;

struct Program
{
    const char *name;
    const char *path;
    // The opening measured after the start (see StartupMark.h): "about", "message", or none.
    const char *opening;
    // The file the program writes before the measured event; its presence proves it got there.
    const char *eventFile;
    // The settings file put into the directory before the start; none when empty.
    std::string settings;
    // Arguments after the opening's name.
    std::vector<std::string> arguments = {};
};

std::vector<Program> Programs = {
    {"Scriptlotse", PROBE_PATH, "", "Skriptlotse.ini", {}},
    {"empty floor", FLOOR_PATH, "", "floor.txt", {}},
    {"label floor", LABEL_FLOOR_PATH, "", "floor.txt", {}},
    {"content floor", CONTENT_FLOOR_PATH, "", "floor.txt", {}},
    {"Scriptlotse: About window", PROBE_PATH, "about", "Skriptlotse.ini", {}},
    {"About floor", CONTENT_FLOOR_PATH, "about", "floor.txt", {}},
    {"Scriptlotse: message box", PROBE_PATH, "message", "Skriptlotse.ini", {}},
    {"Qt's box, program's style", CONTENT_FLOOR_PATH, "message", "floor.txt", {}},
    {"Qt's box, Qt's style", LABEL_FLOOR_PATH, "message", "floor.txt", {}},
};
constexpr std::size_t FloorCount = 3;
// The openings' rows: each group the program's and then its floors'.
constexpr std::size_t AboutRow = 4;
constexpr std::size_t OpeningGroups[][2] = {{AboutRow, 6}, {6, 9}};
constexpr std::size_t OpeningRowsEnd = 9;

constexpr std::size_t SettingsLimit = 1024 * 1024;

// Where a 1 MiB settings file has its bulk.
enum class Bulk { ManyLines, PathLine, RateLine };

// A settings file of exactly the size limit: the default file with `fill` repeated after it, or
// in place of its VirtualDub path or its frame rate.
std::string bigSettings(const std::string &fill, Bulk bulk)
{
    std::vector<std::string> lines = {
        "[VirtualDub Pfad]",   "",      "[AviSynth Check]",         "true",
        "[AutoStart VD]",      "false", "[fps Parameter]",          "25",
        "[Script Weitergabe]", "true",  "[Script Loeschen]",        "true",
        "[Sprache]",           "eng",   "[Verzeichnis AVS-Script]", "same as video"};
    std::string *line = bulk == Bulk::PathLine   ? &lines[1]
                        : bulk == Bulk::RateLine ? &lines[7]
                                                 : nullptr;
    if (line)
        line->clear();
    std::string file;
    for (const std::string &text : lines)
        file += text + "\r\n";
    const std::size_t room = SettingsLimit - file.size();
    std::string filling;
    while (filling.size() + fill.size() <= room)
        filling += fill;
    filling.resize(room, line ? fill.front() : ' ');
    if (!line)
        return file + filling;
    *line = filling;
    file.clear();
    for (const std::string &text : lines)
        file += text + "\r\n";
    return file;
}

void addSettingsCases()
{
    Programs.push_back({"1 MiB: short lines", PROBE_PATH, "", "Skriptlotse.ini",
                        bigSettings("x\r\n", Bulk::ManyLines)});
    Programs.push_back({"1 MiB: odd bytes", PROBE_PATH, "", "Skriptlotse.ini",
                        bigSettings("\xff\r\n", Bulk::ManyLines)});
    Programs.push_back(
        {"1 MiB: rate line", PROBE_PATH, "", "Skriptlotse.ini", bigSettings("2", Bulk::RateLine)});
    Programs.push_back(
        {"1 MiB: path line", PROBE_PATH, "", "Skriptlotse.ini", bigSettings("x", Bulk::PathLine)});
    Programs.push_back({"1 MiB: odd path line", PROBE_PATH, "", "Skriptlotse.ini",
                        bigSettings("\xff", Bulk::PathLine)});
}

constexpr int MinimumRuns = 21;

struct Mark
{
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;    // at the event
    double runPeakMiB = 0; // over the whole run, the application's normal exit included
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(2);
}

long long monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct Finished
{
    std::string output; // the child's standard output
    long long startNs = 0;
    long peakKiB = 0; // over the whole run
};

// Runs `argv` in `directory` (created empty) with standard output captured and standard error
// dropped (Qt's start-up warnings would only interleave with the figures), and waits for it.
Finished run(const std::vector<std::string> &argv, const fs::path &directory,
             const Program &program)
{
    fs::create_directories(directory);
    if (!program.settings.empty()) {
        std::ofstream settings(directory / "Skriptlotse.ini", std::ios::binary);
        settings << program.settings;
        if (!settings)
            fail("cannot write the settings file in " + directory.string());
    }
    const fs::path previous = fs::current_path();
    fs::current_path(directory);

    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        fail(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Finished finished;
    finished.startNs = monotonicNow();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        fail(argv.front() + ": " + std::strerror(spawned));

    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(std::strerror(errno));
        finished.output.append(buffer, size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    finished.peakKiB = usage.ru_maxrss;
    fs::current_path(previous);

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(program.name) + " failed (status " + std::to_string(status) + ")");
    if (!fs::exists(directory / program.eventFile))
        fail(std::string(program.name) + " did not write " + program.eventFile);
    return finished;
}

// The figures of the `mark` line ("startup-mark", "opening-mark") in a child's output.
std::optional<std::vector<long long>> markFigures(const std::string &output,
                                                  const std::string &mark)
{
    const std::size_t at = output.find(mark + ' ');
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream line(output.substr(at + mark.size() + 1));
    std::vector<long long> figures(3);
    for (long long &figure : figures)
        if (!(line >> figure))
            return std::nullopt;
    return figures;
}

std::vector<std::string> command(const Program &program)
{
    std::vector<std::string> argv = {program.path};
    if (*program.opening)
        argv.push_back(program.opening);
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    return argv;
}

// An opening's wall and CPU times run from the start's mark (where the opening begins) to its
// own; its memory is the process's peak at its mark.
// The fonts the probe's About window showed its name and links in: "about-fonts\tNAME\tLINK".
std::vector<std::string> aboutFonts(const std::string &output)
{
    const std::size_t at = output.find("about-fonts\t");
    if (at == std::string::npos)
        fail("the program's About window told no fonts");
    std::istringstream line(output.substr(at + 12));
    std::vector<std::string> fonts(2);
    if (!std::getline(line, fonts[0], '\t') || !std::getline(line, fonts[1], '\n'))
        fail("the program's About window told no fonts");
    return fonts;
}

Mark timedRun(const Program &program, const fs::path &directory, std::string *output = nullptr)
{
    const Finished finished = run(command(program), directory, program);
    if (output)
        *output = finished.output;
    const auto start = markFigures(finished.output, "startup-mark");
    if (!start)
        fail(std::string(program.name) + " reported no start-up mark");
    if (!*program.opening)
        return {double((*start)[0] - finished.startNs) / 1e6, double((*start)[1]) / 1e6,
                double((*start)[2]) / 1024.0, double(finished.peakKiB) / 1024.0};
    const auto opened = markFigures(finished.output, "opening-mark");
    if (!opened)
        fail(std::string(program.name) + " reported no opening mark");
    return {double((*opened)[0] - (*start)[0]) / 1e6, double((*opened)[1] - (*start)[1]) / 1e6,
            double((*opened)[2]) / 1024.0, double(finished.peakKiB) / 1024.0};
}

// Instructions to the event: the program ends there, so callgrind's total is the count to it. An
// opening collects only from its call to its mark (StartupMark.cpp switches the collection).
double instructionsInMillions(const Program &program, const fs::path &directory)
{
    const fs::path log = directory / "callgrind.log";
    std::vector<std::string> argv = {"valgrind", "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null",
                                     "--log-file=" + log.string()};
    if (*program.opening)
        argv.push_back("--collect-atstart=no");
    for (const std::string &arg : command(program))
        argv.push_back(arg);
    const Finished finished = run(argv, directory, program);
    if (!markFigures(finished.output, *program.opening ? "opening-mark" : "startup-mark"))
        fail(std::string(program.name) + " reported no mark under callgrind");
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find("Collected : ");
        if (at != std::string::npos)
            return std::stod(line.substr(at + 12)) / 1e6;
    }
    fail("no instruction count in " + log.string());
}

bool valgrindInstalled()
{
    const char *path = std::getenv("PATH");
    std::istringstream directories(path ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');)
        if (!directory.empty() && access((fs::path(directory) / "valgrind").c_str(), X_OK) == 0)
            return true;
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string oneMinute;
    return in >> oneMinute ? oneMinute : std::string("?");
}

// Each program's index `runs` times, shuffled.
std::vector<std::size_t> randomOrder(int runs, std::mt19937 &random)
{
    std::vector<std::size_t> order;
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < Programs.size(); ++p)
            order.push_back(p);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

struct Medians
{
    double instructions = 0; // millions; 0 when not counted
    double cpuMs = 0;
    double wallMs = 0;
    double peakMiB = 0;
    double runPeakMiB = 0;
};

void printRow(const char *label, const Medians &m, bool counted)
{
    char instructions[32] = "       -";
    if (counted)
        std::snprintf(instructions, sizeof instructions, "%8.2f M", m.instructions);
    std::printf("  %-30s %12s %9.1f ms %9.1f ms %9.2f MiB %9.2f MiB\n", label, instructions,
                m.cpuMs, m.wallMs, m.peakMiB, m.runPeakMiB);
}

void printRatio(const char *label, const Medians &a, const Medians &b, bool counted)
{
    char instructions[32] = "       -";
    if (counted)
        std::snprintf(instructions, sizeof instructions, "%8.2f x",
                      a.instructions / b.instructions);
    std::printf("  %-30s %12s %9.2f x  %9.2f x  %9.2f x   %9.2f x\n", label, instructions,
                a.cpuMs / b.cpuMs, a.wallMs / b.wallMs, a.peakMiB / b.peakMiB,
                a.runPeakMiB / b.runPeakMiB);
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = MinimumRuns;
    int callgrindRuns = 3;
    const char *programPath = PROBE_PATH;
    bool settingsCases = false;
    std::random_device device;
    unsigned seed = device();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--callgrind-runs" && i + 1 < argc)
            callgrindRuns = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--seed" && i + 1 < argc)
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--program" && i + 1 < argc)
            programPath = argv[++i];
        else if (arg == "--settings-cases")
            settingsCases = true;
        else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos)
            runs = std::max(MinimumRuns, std::atoi(arg.c_str()));
        else
            fail("usage: startup_bench [runs] [--callgrind-runs N] [--seed N] [--program PATH] "
                 "[--settings-cases]");
    }
    if (settingsCases)
        addSettingsCases();
    for (Program &program : Programs)
        if (std::strcmp(program.path, PROBE_PATH) == 0)
            program.path = programPath;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::mt19937 random(seed);
    const fs::path scratch =
        fs::temp_directory_path() / ("scriptlotse-startup-" + std::to_string(getpid()));
    const std::string loadBefore = loadAverage();

    // One warm-up each, so that all start from a warm file cache. The program's About window tells
    // the fonts of its name and links, which the About floor then shows.
    for (std::size_t p = 0; p < Programs.size(); ++p) {
        std::string output;
        timedRun(Programs[p], scratch / ("warm-" + std::to_string(p)), &output);
        if (p == AboutRow)
            Programs[AboutRow + 1].arguments = aboutFonts(output);
    }

    std::vector<std::vector<Mark>> marks(Programs.size());
    int n = 0;
    for (std::size_t p : randomOrder(runs, random))
        marks[p].push_back(timedRun(Programs[p], scratch / ("run-" + std::to_string(n++))));

    const bool counted = callgrindRuns > 0 && valgrindInstalled();
    std::vector<std::vector<double>> instructions(Programs.size());
    setenv("STARTUP_MARK_ENDS_PROCESS", "1", 1);
    if (counted)
        for (std::size_t p : randomOrder(callgrindRuns, random))
            instructions[p].push_back(
                instructionsInMillions(Programs[p], scratch / ("count-" + std::to_string(n++))));
    fs::remove_all(scratch);

    std::vector<Medians> medians;
    for (std::size_t p = 0; p < Programs.size(); ++p) {
        const auto figure = [&](double Mark::*field) {
            std::vector<double> values;
            for (const Mark &mark : marks[p])
                values.push_back(mark.*field);
            return median(values);
        };
        medians.push_back({counted ? median(instructions[p]) : 0, figure(&Mark::cpuMs),
                           figure(&Mark::wallMs), figure(&Mark::peakMiB),
                           figure(&Mark::runPeakMiB)});
    }

    std::printf("Start-up to the main window's first frame handed to the platform\n");
    if (std::strcmp(programPath, PROBE_PATH) != 0)
        std::printf("Scriptlotse: %s\n", programPath);
    std::printf("offscreen, a fresh directory per run, %d runs each in random order (seed %u)",
                runs, seed);
    if (counted)
        std::printf(",\ninstructions from callgrind, %d runs each", callgrindRuns);
    else
        std::printf(",\nno instruction counts (valgrind not installed or --callgrind-runs 0)");
    std::printf("; medians\n\n");
    std::printf("  %-30s %12s %12s %12s %13s %13s\n", "", "instructions", "CPU time", "wall time",
                "peak memory", "whole run");
    for (std::size_t p = 0; p <= FloorCount; ++p)
        printRow(Programs[p].name, medians[p], counted);
    std::printf("\n");
    for (std::size_t p = 1; p <= FloorCount; ++p)
        printRatio(("/ " + std::string(Programs[p].name)).c_str(), medians[0], medians[p], counted);
    std::printf("\n  From the call that opens the window to its first frame; peak memory at "
                "that frame\n");
    for (const auto &[first, end] : OpeningGroups) {
        for (std::size_t p = first; p < end; ++p)
            printRow(Programs[p].name, medians[p], counted);
        for (std::size_t p = first + 1; p < end; ++p)
            printRatio(("/ " + std::string(Programs[p].name)).c_str(), medians[first], medians[p],
                       counted);
        std::printf("\n");
    }
    if (Programs.size() > OpeningRowsEnd) {
        std::printf("\n  Scriptlotse started beside a settings file of 1 MiB\n");
        for (std::size_t p = OpeningRowsEnd; p < Programs.size(); ++p)
            printRow(Programs[p].name, medians[p], counted);
        std::printf("\n");
        for (std::size_t p = OpeningRowsEnd; p < Programs.size(); ++p)
            printRatio((std::string(Programs[p].name) + " / default").c_str(), medians[p],
                       medians[0], counted);
    }
    std::printf("\nThe whole run ends with the application's normal exit, where the empty floor,\n"
                "which shows no text, starts fontconfig for the first time (Qt's font database\n"
                "is torn down): its whole-run peak holds that start, the others' do not.\n");
    std::printf("\nload average (1 min) %s before, %s after: wall and CPU time move with the "
                "load of the machine, instruction counts do not\n",
                loadBefore.c_str(), loadAverage().c_str());
    return 0;
}

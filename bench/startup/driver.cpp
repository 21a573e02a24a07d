// Runs the program and the floor alternately, each in a fresh empty directory on the offscreen
// platform, and prints the median wall time and peak memory of each and their ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

struct Run
{
    double milliseconds;
    long peakKilobytes;
};

Run runOnce(const char *program, const std::filesystem::path &directory)
{
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);

    char *argv[] = {const_cast<char *>(program), nullptr};
    // Qt's start-up warnings would only interleave with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::perror(program);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    std::filesystem::current_path(previous);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 15;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path scratch = std::filesystem::temp_directory_path()
                                          / ("scriptlotse-startup-" + std::to_string(getpid()));

    std::vector<double> programTimes, floorTimes;
    std::vector<long> programMemory, floorMemory;
    // One warm-up each, so that both start from a warm file cache.
    runOnce(PROBE_PATH, scratch / "warm-program");
    runOnce(FLOOR_PATH, scratch / "warm-floor");
    for (int i = 0; i < runs; ++i) {
        const Run program = runOnce(PROBE_PATH, scratch / ("program-" + std::to_string(i)));
        const Run floor = runOnce(FLOOR_PATH, scratch / ("floor-" + std::to_string(i)));
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
        floorTimes.push_back(floor.milliseconds);
        floorMemory.push_back(floor.peakKilobytes);
    }
    std::filesystem::remove_all(scratch);

    const double programTime = median(programTimes), floorTime = median(floorTimes);
    const long programPeak = median(programMemory), floorPeak = median(floorMemory);
    std::printf("runs each:          %d (alternating, offscreen, medians)\n", runs);
    std::printf(
        "start to refresh:   Scriptlotse %.1f ms, floor %.1f ms, ratio %.2f (goal <= 1.20)\n",
        programTime, floorTime, programTime / floorTime);
    std::printf(
        "peak memory:        Scriptlotse %ld KiB, floor %ld KiB, ratio %.2f (goal <= 1.15)\n",
        programPeak, floorPeak, double(programPeak) / double(floorPeak));
    return 0;
}

#pragma once
// The live benchmark's reference: the work of one window done with FFmpeg's libraries alone.
// One thread per window decodes the clip's access units (looped, one decoder thread, low delay,
// as the player's) at the stream's rate and scales every picture with libswscale to the cell
// size as BGRA, bilinear, as the frame sink gets it. The figure is the threads' own CPU time
// per frame, so starting them costs nothing.

#include <QString>

namespace bench {

// CPU milliseconds per frame of `windows` such threads running for `seconds`; 0 on failure.
double referenceCpuPerFrameMs(const QString &clip, int width, int height, int windows, double seconds, int fps);

// The same work as whole programs: `windows` concurrent
//   ffmpeg -re -threads 1 -filter_threads 1 -i CLIP -vf scale=W:H:flags=bilinear -pix_fmt bgra -f null -
// (the clip repeated), each reporting its frame count ten times a second (-progress) on a pipe
// this process reads. With Output::Pipe they write the BGRA pictures to pipes this process
// drains instead (-f rawvideo -), which costs them the copies: not like for like. Once every one
// made its first picture and a second more, their CPU time (from /proc) over `seconds` per frame
// they made, and the frames per second each made: the mean and the slowest. They inherit this
// process's CPU affinity. Zeros on failure.
enum class ProcessOutput { Null, Pipe };
struct ProcessReference
{
    double cpuPerFrameMs = 0;
    double fpsPerWindow = 0;
    double slowestFps = 0;
};
ProcessReference ffmpegProcessesCpuPerFrame(const QString &clip, int width, int height, int windows, double seconds,
                                            ProcessOutput output = ProcessOutput::Null);

} // namespace bench

#pragma once
// The input of one run as a file (one per process), for parsers that read files by name.
// Removed when the object goes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

class FuzzInputFile
{
public:
    FuzzInputFile(const char *suffix, const uint8_t *data, size_t size)
        : m_path("/tmp/kv-fuzz-" + std::to_string(getpid()) + suffix)
    {
        if (FILE *file = std::fopen(m_path.c_str(), "wb")) {
            m_written = size == 0 || std::fwrite(data, 1, size, file) == size;
            m_written = std::fclose(file) == 0 && m_written;
        }
    }
    ~FuzzInputFile() { std::remove(m_path.c_str()); }
    FuzzInputFile(const FuzzInputFile &) = delete;
    FuzzInputFile &operator=(const FuzzInputFile &) = delete;

    bool written() const { return m_written; }
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
    bool m_written = false;
};

// A stand-in for a program the platform layer starts (the information tool, a browser): it writes
// its command line into "<its own path>.started", so that a test sees that it ran, and how.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    const std::string note = std::string(self) + ".started";
    // Written whole under another name, then renamed, so that a reader never sees half of it.
    const std::string partial = note + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 1;
    std::fputs(GetCommandLineA(), file);
    std::fclose(file);
    return MoveFileExA(partial.c_str(), note.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

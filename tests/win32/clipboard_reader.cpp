// Reads Windows' clipboard as another program does (a word processor, a spreadsheet), with the
// system's calls alone: the Unicode text as UTF-8, and the device-independent bitmap's size and
// depth. Prints
//   text <byte count>
//   <the text>
//   dib <width> <height> <bits per pixel>
// a line for each format that is there, or "none" for one that is not.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

int main() {
    // The bytes as they are: the clipboard's text keeps its own line ends.
    _setmode(_fileno(stdout), _O_BINARY);
    // Another program may hold the clipboard for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 50 && !open; ++attempt) {
        open = OpenClipboard(nullptr) != 0;
        if (!open)
            Sleep(100);
    }
    if (!open) {
        std::printf("cannot open the clipboard\n");
        return 1;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        std::string text(bytes > 0 ? bytes - 1 : 0, '\0');
        if (bytes > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
        GlobalUnlock(data);
        std::printf("text %u\n%s\n", unsigned(text.size()), text.c_str());
    } else {
        std::printf("text none\n");
    }
    if (HANDLE data = GetClipboardData(CF_DIB)) {
        const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
        std::printf("dib %ld %ld %u\n", header->biWidth,
                    header->biHeight < 0 ? -header->biHeight : header->biHeight,
                    unsigned(header->biBitCount));
        GlobalUnlock(data);
    } else {
        std::printf("dib none\n");
    }
    CloseClipboard();
    return 0;
}

/* A stand-in for UIAutomationCore.dll that records the program's UI Automation notifications.
 *
 * Wine's own UIAutomationCore.dll has no UiaRaiseNotificationEvent, and nothing there would hear it:
 * this one, placed in the test prefix's system folder and chosen with WINEDLLOVERRIDES, writes each
 * notification as a line of UTF-8 to the file ARCWISE_UIA_RECORD names: the window it was raised on
 * (its title), its kind and processing, its activity and its text. It says a client listens (or not,
 * with ARCWISE_UIA_LISTENING=0). Every other function, the ones Qt's own bridge calls among them,
 * goes on to Wine's library, copied beside it under another name (uia_recorder.def forwards them). */

#define COBJMACROS
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NATIVE_WINDOW_HANDLE_PROPERTY 30020

static void write_utf8(FILE* file, const WCHAR* text, int length) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, NULL, 0, NULL, NULL);
    if (bytes <= 0)
        return;
    char* buffer = malloc(bytes);
    if (!buffer)
        return;
    WideCharToMultiByte(CP_UTF8, 0, text, length, buffer, bytes, NULL, NULL);
    for (int i = 0; i < bytes; ++i)
        if (buffer[i] == '\n' || buffer[i] == '\t')
            buffer[i] = ' ';
    fwrite(buffer, 1, bytes, file);
    free(buffer);
}

/* The title of the window the provider stands for, as the host provider tells its handle. */
static void write_window(FILE* file, IRawElementProviderSimple* provider) {
    VARIANT value;
    VariantInit(&value);
    if (provider && SUCCEEDED(IRawElementProviderSimple_GetPropertyValue(provider, NATIVE_WINDOW_HANDLE_PROPERTY,
                                                                          &value)) &&
        value.vt == VT_I4) {
        WCHAR title[256];
        int length = GetWindowTextW((HWND)(LONG_PTR)value.lVal, title, 256);
        write_utf8(file, title, length);
    } else {
        fputs(provider ? "?" : "-", file);
    }
    VariantClear(&value);
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening(void) {
    const char* listening = getenv("ARCWISE_UIA_LISTENING");
    return !(listening && strcmp(listening, "0") == 0);
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind,
                                                               int processing, BSTR display, BSTR activity) {
    const char* path = getenv("ARCWISE_UIA_RECORD");
    FILE* file = path ? fopen(path, "ab") : NULL;
    if (!file)
        return E_FAIL;
#ifdef PLANTED
    /* The copy a test leaves in the program's own folder, which must never be loaded. */
    fputs("planted in the program's folder", file);
    (void)provider;
#else
    write_window(file, provider);
#endif
    fprintf(file, "\t%d\t%d\t", kind, processing);
    if (activity)
        write_utf8(file, activity, (int)SysStringLen(activity));
    fputc('\t', file);
    if (display)
        write_utf8(file, display, (int)SysStringLen(display));
    fputc('\n', file);
    fclose(file);
    return S_OK;
}

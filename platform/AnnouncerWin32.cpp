// Announcements on Windows: a UI Automation notification event (Windows 10 1709 and later), which
// NVDA, JAWS and Narrator speak without the focus moving. No Qt here, so that a cross compiler alone
// can check this file.
//
// UIAutomationCore.dll is loaded from the system folder only, never from the program's folder or
// the current one, and its functions are looked up when first needed: a Windows without the
// notification call, or without the library, leaves the program silent for screen readers and
// otherwise as it is.

#include "Announcer.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>

namespace shell::platform {

namespace {

// The values of UI Automation's NotificationKind and NotificationProcessing, which the MinGW
// headers lack: an announcement is of the "other" kind, and a newer one of the program's replaces
// any not yet spoken, after what the reader is saying now (a scroll bar's value, say).
constexpr int kNotificationKindOther = 4;
constexpr int kNotificationProcessingMostRecent = 3;
constexpr wchar_t kActivity[] = L"Arcwise";

// IRawElementProviderSimple is only handed on and released here: IUnknown serves.
using ClientsAreListening = BOOL(WINAPI*)();
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

template <typename Function> Function lookUp(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class UiaAnnouncer final : public Announcer {
public:
    ~UiaAnnouncer() override {
        if (module_)
            FreeLibrary(module_);
    }

    void announce(std::uintptr_t window, const std::u16string& text) override {
        if (!load() || !clientsAreListening_())
            return;
        IUnknown* provider = nullptr;
        if (FAILED(hostProviderFromHwnd_(reinterpret_cast<HWND>(window), &provider)) || !provider)
            return;
        BSTR display = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), UINT(text.size()));
        BSTR activity = SysAllocString(kActivity);
        if (display && activity)
            raiseNotificationEvent_(provider, kNotificationKindOther, kNotificationProcessingMostRecent, display,
                                    activity);
        SysFreeString(activity);
        SysFreeString(display);
        provider->Release();
    }

private:
    bool load() {
        if (!tried_) {
            tried_ = true;
            module_ = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            if (module_) {
                clientsAreListening_ = lookUp<ClientsAreListening>(module_, "UiaClientsAreListening");
                hostProviderFromHwnd_ = lookUp<HostProviderFromHwnd>(module_, "UiaHostProviderFromHwnd");
                raiseNotificationEvent_ = lookUp<RaiseNotificationEvent>(module_, "UiaRaiseNotificationEvent");
            }
        }
        return clientsAreListening_ && hostProviderFromHwnd_ && raiseNotificationEvent_;
    }

    bool tried_ = false;
    HMODULE module_ = nullptr;
    ClientsAreListening clientsAreListening_ = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd_ = nullptr;
    RaiseNotificationEvent raiseNotificationEvent_ = nullptr;
};

} // namespace

std::unique_ptr<Announcer> makeAnnouncer() { return std::make_unique<UiaAnnouncer>(); }

} // namespace shell::platform

#include "platform/engine/StackTrace.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <cxxabi.h>

#if SCRAPLINE_HAVE_LIBBACKTRACE
// The toolchain's own stack symboliser (shipped with the compiler, no header of its own); it reads the
// program's debug information for file and line.
extern "C" {
struct backtrace_state;
using backtrace_error_callback = void (*)(void* data, const char* msg, int errnum);
using backtrace_full_callback = int (*)(void* data, uintptr_t pc, const char* filename, int lineno,
                                        const char* function);
backtrace_state* backtrace_create_state(const char* filename, int threaded, backtrace_error_callback callback,
                                        void* data);
int backtrace_full(backtrace_state* state, int skip, backtrace_full_callback callback,
                   backtrace_error_callback errorCallback, void* data);
using backtrace_syminfo_callback = void (*)(void* data, uintptr_t pc, const char* symname, uintptr_t symval,
                                            uintptr_t symsize);
int backtrace_syminfo(backtrace_state* state, uintptr_t addr, backtrace_syminfo_callback callback,
                      backtrace_error_callback errorCallback, void* data);
}
#else
#include <dlfcn.h>
#include <execinfo.h>
#endif

namespace platform {

namespace {

std::string Demangle(const char* name) {
    if (name == nullptr) {
        return "?";
    }
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

#if SCRAPLINE_HAVE_LIBBACKTRACE

void IgnoreError(void*, const char*, int) {}

backtrace_state* StackTraceState() {
    // Made once and kept: the library caches the debug information it has read in it.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    return state;
}

void TakeSymbol(void* data, uintptr_t, const char* symname, uintptr_t, uintptr_t) {
    if (symname != nullptr) *static_cast<const char**>(data) = symname;
}

int CollectFrame(void* data, uintptr_t pc, const char* filename, int lineno, const char* function) {
    // Without debug information (a release build) the symbol table still names the function.
    const char* name = function;
    if (name == nullptr) {
        backtrace_syminfo(StackTraceState(), pc, TakeSymbol, IgnoreError, &name);
    }
    static_cast<std::vector<StackTrace::Frame>*>(data)->push_back(
        StackTrace::Frame{Demangle(name), filename != nullptr ? filename : "", lineno});
    return 0;
}

}  // namespace

// The frames from this function's caller outwards.
__attribute__((noinline)) std::vector<StackTrace::Frame> StackTrace::Capture() {
    std::vector<StackTrace::Frame> frames;
    if (backtrace_state* state = StackTraceState(); state != nullptr) {
        backtrace_full(state, 1, CollectFrame, IgnoreError, &frames);
    }
    return frames;
}

#else

}  // namespace

// Without the symboliser only the exported names are known; file and line stay empty.
__attribute__((noinline)) std::vector<StackTrace::Frame> StackTrace::Capture() {
    void* addresses[256];
    const int count = backtrace(addresses, 256);
    std::vector<StackTrace::Frame> frames;
    for (int i = 1; i < count; ++i) {  // from the caller outwards
        Dl_info info{};
        const bool known = dladdr(addresses[i], &info) != 0 && info.dli_sname != nullptr;
        frames.push_back(StackTrace::Frame{Demangle(known ? info.dli_sname : nullptr), "", 0});
    }
    return frames;
}

#endif

}  // namespace platform

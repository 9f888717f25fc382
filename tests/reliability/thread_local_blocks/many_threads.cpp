// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the two libraries as Qt loads its plugins, has many threads each hold
// memory through a thread-local pointer, and exits with them still running: the
// leak check at exit must scan their thread-local blocks without crashing, and
// must not call the memory held there lost.
//   many_threads <folder of the libraries>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

template <typename Function>
Function* load(const std::string& library, const char* name)
{
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    void* symbol = handle ? dlsym(handle, name) : nullptr;
    if (!symbol) {
        std::fprintf(stderr, "many_threads: %s: %s\n", library.c_str(), dlerror());
        std::exit(2);
    }
    return reinterpret_cast<Function*>(symbol);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: many_threads <folder of the libraries>\n");
        return 2;
    }
    const std::string folder = argv[1];
    load<char*()>(folder + "/libtls_filler.so", "touchFiller")();
    auto* holdSome = load<void*()>(folder + "/libtls_pointer.so", "holdSome");

    constexpr int threads = 700;
    // A count of static storage, which exit leaves in place: a thread touches nothing
    // once it has counted itself. (A barrier on main's stack was destroyed by the
    // return while threads were still leaving it.)
    static std::atomic<int> holding = 0;
    for (int i = 0; i < threads; ++i) {
        std::thread([holdSome] {
            holdSome();
            holding.fetch_add(1);
            pause();
        }).detach();
    }
    while (holding.load() < threads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}

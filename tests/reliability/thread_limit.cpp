// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the book: lets it create $TIRELOU_THREADS_ALLOWED threads, and then
// fails every further pthread_create as a refusing system does (EAGAIN).
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    static const char* allowedText = std::getenv("TIRELOU_THREADS_ALLOWED");
    static const long allowed = allowedText ? std::atol(allowedText) : 0;
    static std::atomic<long> created = 0;
    if (created.fetch_add(1) >= allowed)
        return EAGAIN;
    return create(thread, attributes, start, argument);
}

// Mesa's software rasteriser leaves allocations behind when its driver unloads, in frames the
// leak checker can no longer name. Programs that open a GL context run with leak checking off
// under the address sanitizer; every headless test keeps it.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

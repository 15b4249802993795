// The front-end tests run the system's font libraries, whose caches live as
// long as the process. The leak check's suppressions name the functions that
// make them, and since those libraries keep no frame pointers, only the full
// unwinder sees the names.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

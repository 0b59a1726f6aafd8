// Linked into every program. The listed libraries keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libglib\nleak:librsvg\nleak:libpango\nleak:libSDL2\nleak:libX11\nleak:libdbus\n"
         "leak:_dri.so\nleak:<unknown module>\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __asan_default_options() { return "handle_abort=1:quarantine_size_mb=64:malloc_context_size=8"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

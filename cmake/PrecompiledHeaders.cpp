// The one source of the targets that own the shared precompiled headers (cmake/PrecompiledHeaders.cmake):
// CMake builds a precompiled header only for a target with a source of its own.

# The browser build with Debian's Emscripten: what its toolchain needs besides the native one.

# The code catches exceptions; WebAssembly's own exception handling is smaller and faster than
# Emscripten's JavaScript emulation.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The page's code is downloaded on every first visit: optimised for size (the preset builds
# MinSizeRel) and across libraries at link time, which together take a quarter off the wasm.
add_compile_options(-flto)
add_link_options(-flto)
# libc++ 13 has the coroutine types only in std::experimental (see platform/compat/Coroutine.h),
# which clang 14 accepts with a notice that later versions will not.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Boost is header-only here, from the system's include folder. Adding that whole folder would
# let glibc's headers shadow Emscripten's, so the include path is a folder holding only a link
# to the boost folder.
set(ZORVELLA_BOOST_ROOT "/usr/include/boost" CACHE PATH "The system's boost header folder")
set(boost_include ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_include})
file(CREATE_LINK ${ZORVELLA_BOOST_ROOT} ${boost_include}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${boost_include})

# GoogleTest from the sources Debian's googletest package installs (no prebuilt wasm library
# exists), under the same GTest:: names that find_package gives natively.
if(ZORVELLA_BUILD_TESTS)
  set(ZORVELLA_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's source folder")
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZORVELLA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# Programs that run under node (the test suites): the real files through node, and a heap that
# grows as the fixtures need.
set(ZORVELLA_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)

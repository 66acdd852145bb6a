# The libraries of the browser build, built by scripts/web.sh from Debian's sources into
# GALLOP_WEB_DEPS, under the target names the desktop's find_package calls give, so the layers
# link the same way on both.
set(GALLOP_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (scripts/web.sh fills it)")
if(NOT EXISTS "${GALLOP_WEB_DEPS}/.complete")
  message(FATAL_ERROR "GALLOP_WEB_DEPS='${GALLOP_WEB_DEPS}' holds no built libraries: build with scripts/web.sh")
endif()
set(web_include "${GALLOP_WEB_DEPS}/include")
set(web_lib "${GALLOP_WEB_DEPS}/lib")

function(gallop_web_library target)
  cmake_parse_arguments(arg "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_LIBS PREPEND "${web_lib}/lib")
  list(TRANSFORM arg_LIBS APPEND ".a")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}" INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_LINK_OPTIONS "${arg_OPTIONS}")
endfunction()

gallop_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES ${web_include})
gallop_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include})
gallop_web_library(glm::glm INCLUDES ${web_include})
gallop_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES ${web_include}/bullet)
gallop_web_library(Threads::Threads)
# SDL's audio calls two of emscripten's JavaScript helpers that a link leaves out unless asked.
gallop_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${web_include}
  OPTIONS "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebSdlHelpers.json")
gallop_web_library(OpenGL::GL OPTIONS "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
gallop_web_library(PkgConfig::IMGUI LIBS imgui stb INCLUDES ${web_include}/imgui ${web_include}/imgui/backends)
gallop_web_library(PkgConfig::STB LIBS stb INCLUDES ${web_include}/stb ${web_include})

# The game catches the errors of its readers and its store: exceptions stay on in the browser.
add_compile_options(-fexceptions)
# libc++ 13 keeps coroutines in std::experimental (engine/compat/LibraryFallbacks.h), which clang 14 frowns on.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

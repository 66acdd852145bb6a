# The browser's page: index.html, index.js, index.wasm and index.data (the course files, the texts
# and the font, packed) at the top of the build folder. scripts/web.sh builds it.
set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
add_executable(gallop_web ${CMAKE_CURRENT_SOURCE_DIR}/WebMain.cpp)
target_link_libraries(gallop_web PRIVATE gallop_desktop)
target_compile_options(gallop_web PRIVATE ${GALLOP_WARNINGS})
set_target_properties(gallop_web PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(web_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)   # GameFont's kFontFile
target_link_options(gallop_web PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s MINIFY_HTML=0"   # its minifier is not among Debian's packages
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_gallop_state','_gallop_reset_frame_times','_gallop_store_set_int']"
  -lidbfs.js
  "SHELL:--shell-file ${web_dir}/shell.html" "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/data@/content/data"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/texts@/content/texts"
  "SHELL:--preload-file ${web_font}@${web_font}")
set_property(TARGET gallop_web APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/pre.js)

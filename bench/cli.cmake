# kolvane-convert: the real program converting a stream of a million amounts, and the
# conversion of one line inside it.
add_executable(cli_bench ${CMAKE_CURRENT_LIST_DIR}/cli_bench.cpp)
target_link_libraries(cli_bench PRIVATE kolvane::cli benchmark::benchmark_main)
target_compile_definitions(cli_bench PRIVATE
  KOLVANE_CONVERT_PATH="$<TARGET_FILE:kolvane-convert>")
add_dependencies(cli_bench kolvane-convert)

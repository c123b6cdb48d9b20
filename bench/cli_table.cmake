# kolvane-convert --column: the real program converting one column of a large CSV file.
add_executable(cli_table_bench ${CMAKE_CURRENT_LIST_DIR}/cli_table_bench.cpp)
target_link_libraries(cli_table_bench PRIVATE benchmark::benchmark_main)
target_compile_definitions(cli_table_bench PRIVATE
  KOLVANE_CONVERT_PATH="$<TARGET_FILE:kolvane-convert>")
add_dependencies(cli_table_bench kolvane-convert)

# kolvane-convert --column: the real program converting one column of a large CSV file, and
# beside it the table mode's floor (bench/table_floor.h), which the same program runs.
add_executable(cli_table_bench ${CMAKE_CURRENT_LIST_DIR}/cli_table_bench.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/table_floor.cpp)
target_link_libraries(cli_table_bench PRIVATE benchmark::benchmark)
kolvane_include_root(bench bench_root)
target_include_directories(cli_table_bench PRIVATE ${bench_root})
target_compile_definitions(cli_table_bench PRIVATE
  KOLVANE_CONVERT_PATH="$<TARGET_FILE:kolvane-convert>")
add_dependencies(cli_table_bench kolvane-convert)

# Coverage-guided fuzzing with GCC: it marks the branches of whatever reads outside input, and
# tools/fuzz/explore.cpp hands them to libFuzzer. Only the libFuzzer archive comes from LLVM.

file(GLOB archives /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer_no_main-${CMAKE_SYSTEM_PROCESSOR}.a)
if(NOT archives)
  message(FATAL_ERROR "libFuzzer was not found. scripts/fuzz.sh installs it.")
endif()
list(GET archives 0 archive)

set(readers engine/platform/json engine/platform/preferences engine/platform/preference_file
            engine/platform/preference_seals net/cloud/names net/cloud/row
            net/cloud/table_schema net/rooms/wire* net/rooms/room_* service/api/* service/rooms/room_hub*
            store/vorlix state/saved_field state/db_videos park/park_record park/jib_list_file
            park/park_editor_deploy replay/replay_file replay/skater_replay_playback online/peer_limits
            online/rooms/rooms_link_events skater/skater_copy)
list(TRANSFORM readers REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0.cpp")
file(GLOB readers ${readers})
set_source_files_properties(${readers} DIRECTORY src
                            PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-pc,trace-cmp)

set_source_files_properties(tools/fuzz/explore.cpp DIRECTORY tools PROPERTIES COMPILE_DEFINITIONS TARNWICK_FUZZ)
target_link_libraries(tarnwick-fuzz PRIVATE ${archive})
target_link_options(tarnwick-fuzz PRIVATE -Wl,--wrap=__sanitizer_cov_trace_pc)

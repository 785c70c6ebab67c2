# Gives a layer generated/analytics_events.h, made from assets/events.tsv.
function(generate_analytics_events layer)
    set(table ${PROJECT_SOURCE_DIR}/assets/events.tsv)
    set(folder ${PROJECT_BINARY_DIR}/layers/${layer}/generated)
    file(MAKE_DIRECTORY ${folder})
    add_program(generate_events tools/events/main.cpp common)
    add_custom_command(
        OUTPUT ${folder}/analytics_events.h
        COMMAND generate_events ${table} ${folder}/analytics_events.h
        DEPENDS generate_events ${table}
        COMMENT "Generating the analytics events")
    target_sources(${layer} PRIVATE ${folder}/analytics_events.h)
endfunction()

# Card painting, prompt dialogs, the help window and the remembered settings: the part of the UI
# every window uses.
tabrillo_add_library(tabrillo_ui_base
    ${CMAKE_CURRENT_LIST_DIR}/CardMarks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PromptDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardMarks.h
    ${CMAKE_CURRENT_LIST_DIR}/CardPainter.h
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/PromptDialogs.h
    ${CMAKE_CURRENT_LIST_DIR}/Settings.h
)
target_link_libraries(tabrillo_ui_base PUBLIC tabrillo_core Qt6::Widgets)

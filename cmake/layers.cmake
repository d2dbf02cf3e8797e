# The layers of the game, lowest first, and the folders of src/ (mirrored in tests/) that make up
# each. Code in a layer includes only its own layer's folders and those of the layers below it.
set(FUNERAL_LAYERS engine framework game)
set(FUNERAL_LAYER_FOLDERS_engine engine)
set(FUNERAL_LAYER_FOLDERS_framework framework data)
set(FUNERAL_LAYER_FOLDERS_game
    game actors buildings venues progression rewards ui sdk shop devtools)

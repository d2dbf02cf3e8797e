# The layers of the game, lowest first, and the folders of src/ (mirrored in tests/) that make up
# each. Code in a layer includes only its own layer's folders and those of the layers below it.
set(FUNERAL_LAYERS engine framework game)
set(FUNERAL_LAYER_FOLDERS_engine engine)
set(FUNERAL_LAYER_FOLDERS_framework framework data)
# Inside the game layer each folder is a sub-layer of its own, lowest first: a folder includes
# itself and the folders listed before it, never one after it (the README draws the picture).
set(FUNERAL_LAYER_FOLDERS_game
    devtools game sdk progression actors buildings venues rewards ui shop app)
set(FUNERAL_ORDERED_LAYERS game)

#pragma once

// The collection book's start in a world scene: makes the scene's book, and until the book is
// built, every customer kind of the world's collection table whose unlock condition holds now (the
// kinds of the start, and those of a building at or above the kind's level) joins the spawner as a
// kind already seen, and every relic whose condition holds joins the scene's relic drops.
void StartHandBook();

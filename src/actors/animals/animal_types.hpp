#pragma once

// Makes the ambient animals and their holders available to scene content.
void RegisterAnimalTypes();

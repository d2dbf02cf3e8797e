#pragma once

// Makes the municipal missions' panel available to scene content.
void RegisterProgressionTypes();

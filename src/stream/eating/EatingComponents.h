#pragma once

// Lets content name the table, the foods, the drivers and the mouths.
void RegisterEatingComponents();

// Plain bevelled blocks where pictures are still to come.
#pragma once

void DrawPlaceholders();

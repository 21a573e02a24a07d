#pragma once

// What the program sets up before it creates its windows: the application's title, the design
// fonts and the look of the controls. The tests call it too, so that they see what users see.
void prepareApplication();

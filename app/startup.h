#pragma once
// Start-up and the end of the program.

// The six start-up steps, in order: the framework's external classes, the
// plug-in table (empty), _InitFileTypes, _NewAppInstance,
// _ApplicationAddMenuHandlers, _MakeDefaultView. The full edition runs them
// from the start-up callback _Startup, the compact edition from _Main.
void RunStartupSteps();
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
// Runs the start-up with its guard and the event loop; returns when the
// application quits or an exception was reported.
void _Main();

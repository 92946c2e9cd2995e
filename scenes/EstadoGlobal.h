#pragma once
// The object every screen carries that brings up the process-wide state: the shared tables,
// the prices, the profile and the texts. Whichever screen runs first builds them; on later
// screens the components find them built and leave them alone.
class GameObject;
class Scene;

GameObject* crearEstadoGlobal(Scene& escena);

// Questions the browser test asks of a state dump of the game (docs/dump.md): the scene, the
// stored preferences and the objects by name, with whether a player can see an object at full size.
const FULL = 0.01;  // scale and opacity within this of 1 count as fully shown

export class StateDump {
  constructor(json) {
    this.json = json;
    this._byPath = new Map(json.objects.map((object) => [object.path, object]));
  }

  get scene() {
    return this.json.scene;
  }
  // Seconds of real (unscaled) game time since start.
  get time() {
    return this.json.unscaledTime;
  }
  pref(key) {
    return this.json.preferences[key];
  }

  // The first active object of that name, as the game's own lookup finds it; undefined if none.
  find(name) {
    return this.json.objects.find((object) => object.active && lastPart(object.path) === name);
  }
  // The object at exactly this path, active or not.
  at(path) {
    return this._byPath.get(path);
  }
  // The first object below `object` with that name, active or not.
  below(object, name) {
    return this.json.objects.find((other) => other.path.startsWith(`${object.path}/`) && lastPart(other.path) === name);
  }
  // The active objects whose parent is at `path`.
  children(path) {
    return this.json.objects.filter((object) => object.active && parentPath(object.path) === path);
  }

  // True when the object and every parent are active at full size and, where they fade, opaque:
  // no show or hide animation is under way on it. (A UI canvas's own scale fits it to the screen.)
  fullyShown(object) {
    for (let path = object.path; path; path = parentPath(path)) {
      const part = this.at(path);
      if (!part || !part.active) return false;
      const fitted = 'CanvasScaler' in part.components;
      if (!fitted && (Math.abs(part.scale[0] - 1) > FULL || Math.abs(part.scale[1] - 1) > FULL)) return false;
      const group = part.components.CanvasGroup;
      if (group && Math.abs(group.alpha - 1) > FULL) return false;
    }
    return true;
  }
}

function lastPart(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

function parentPath(path) {
  const slash = path.lastIndexOf('/');
  return slash < 0 ? '' : path.slice(0, slash);
}

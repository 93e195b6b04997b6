// Runs the named steps of a browser run one after another and prints one line per step; the
// first step that fails ends the run.
export class StepFailed extends Error {}

export class Steps {
  constructor() {
    this.passed = 0;
  }

  // Runs `action` as the step `name` and returns its result; throws StepFailed if it fails.
  async run(name, action) {
    const start = performance.now();
    try {
      const result = await action();
      ++this.passed;
      console.log(`ok    ${name} (${((performance.now() - start) / 1000).toFixed(1)} s)`);
      return result;
    } catch (error) {
      console.log(`FAIL  ${name}\n      ${String(error.message || error).replaceAll('\n', '\n      ')}`);
      throw new StepFailed(name);
    }
  }
}

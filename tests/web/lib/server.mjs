// Serves the built page on a free port of this machine for the browser runs, through the game's
// own static server, and stops it again.
import { spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';

const ADDRESS = /(http:\/\/127\.0\.0\.1:\d+\/)/;
const START_LIMIT_MS = 15000;

// Starts serving `pageDir`; resolves to { url, stop() } once the server has printed its address.
export async function startServer(repoRoot, pageDir) {
  // Port 0: the system picks a free one, so runs side by side never collide.
  const server = spawn(path.join(repoRoot, 'scripts', 'serve-web'), ['--port', '0', pageDir], { stdio: ['ignore', 'pipe', 'pipe'] });
  const output = [];
  server.stderr.on('data', (chunk) => output.push(chunk.toString()));
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no address from the server:\n${output.join('')}`)), START_LIMIT_MS);
    server.once('error', (error) => reject(error));
    server.once('exit', (code) => reject(new Error(`the server stopped (${code}):\n${output.join('')}`)));
    readline.createInterface({ input: server.stdout }).on('line', (line) => {
      const found = ADDRESS.exec(line);
      if (!found) return;
      clearTimeout(timer);
      resolve(found[1]);
    });
  });
  server.removeAllListeners('exit');
  return {
    url,
    stop() {
      server.kill('SIGTERM');
    },
  };
}

// Starts the installed tavrik-gaming-tools with --lsp for the .gsc scripts of the workspace.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const settings = vscode.workspace.getConfiguration('tavrik');
  const program = settings.get('program') || 'tavrik-gaming-tools';
  const game = settings.get('game');
  const server = { command: program, args: ['--lsp'] };
  client = new LanguageClient('tavrik-gsc', 'Tavrik Gaming Tools', { run: server, debug: server }, {
    documentSelector: [{ scheme: 'file', language: 'gsc' }, { scheme: 'untitled', language: 'gsc' }],
    synchronize: { fileEvents: vscode.workspace.createFileSystemWatcher('**/*.{gsc,GSC}') },
    initializationOptions: game ? { game } : {},
  });
  client.start().catch((error) => {
    vscode.window.showErrorMessage(
      `Tavrik Gaming Tools: cannot start "${program} --lsp" (${error.message}). ` +
        'Install the tool, or set "tavrik.program" to its full path.');
  });
  context.subscriptions.push({ dispose: () => client && client.stop() });
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
